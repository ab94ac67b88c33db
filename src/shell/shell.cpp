/*
 * Registers the clip classes of the course: the shell's main timeline with its screens, a loader
 * for the intro, the logo and each lesson part, and the intro's own timeline. Loader classes and
 * modules are paired by the same functions that give the screens their frames, so the two can't
 * drift apart.
 */
#include "shell/shell.h"

#include "shell/module_loader_clip.h"
#include "shell/screen_scripts.h"
#include "shell/screens.h"

namespace {

// The one lesson-part loader that places no child of its own.
constexpr struct { int unit = 3, part = 2; } bareLoader;

constexpr int introStopFrame = 661;

void defineLoaders(ClipClasses& classes) {
    addModuleLoader(classes.define(shellModule, IntroScreen::loaderClass), IntroScreen::module);
    addModuleLoader(classes.define(shellModule, UnitMenu::logoLoaderClass), UnitMenu::logoModule);
    for (int unit = 1; unit <= unitCount; ++unit) {
        for (int part = 1; part <= partsPerUnit; ++part) {
            const LessonPartScreen screen = lessonPartScreen(unit, part);
            ClipClass& loader = addModuleLoader(classes.define(shellModule, screen.loaderClass), screen.module);
            // False for unit 3, part 2 alone. The intro and logo loaders above get no placed child
            // either.
            if (unit != bareLoader.unit || part != bareLoader.part)
                loader.outline.children.push_back({.name = std::string{ModuleLoaderClip::placedChild}});
        }
    }
}

void defineIntroModule(ClipClasses& classes) {
    // The intro is a module of its own, so its class goes under the name that the intro loader
    // asks for.
    ClipClass& intro = classes.define(IntroScreen::module, mainTimeline).stopOn(introStopFrame);
    intro.outline.videoPlayers = 1;
    intro.outline.videoFrames = {1};
}

}  // namespace

void defineShell(ClipClasses& classes) {
    addScreens(classes.define(shellModule, mainTimeline));
    defineLoaders(classes);
    defineIntroModule(classes);
}
