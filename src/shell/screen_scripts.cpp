/*
 * Attaches to the shell's main timeline the scripts that run when a screen's frame is entered.
 * Navigation is by label: a click plays from the label of another screen, and the script on that
 * frame wires the buttons leading onwards, silences the last screen and sets which buttons are to
 * be seen. All screens share one timeline, so each script has to undo what others showed or hid.
 * The names and frames come from the screen functions.
 */
#include "shell/screen_scripts.h"

#include "platform/move.h"
#include "shell/screens.h"

namespace {

// This unit's lesson-part buttons lie under the UnitMenu as well, and are wired there.
constexpr int firstUnit = 1;

// Goes by the label, so the screen it leads to must have been added with that same label.
void wire(Timeline& shell, std::string_view button, std::string_view label) {
    shell.onClick(button, playFrom(std::string{label}));
}

void wireLessonButtons(Timeline& shell, int unit) {
    for (int part = 1; part <= partsPerUnit; ++part) {
        const LessonPartScreen screen = lessonPartScreen(unit, part);
        wire(shell, screen.button, screen.label);
    }
}

void setLessonButtonsVisible(Timeline& shell, int unit, bool visible) {
    for (int part = 1; part <= partsPerUnit; ++part) shell.setVisible(lessonPartScreen(unit, part).button, visible);
}

void setUnitButtonsVisible(Timeline& shell, bool visible, int lastUnit = unitCount) {
    for (int unit = 1; unit <= lastUnit; ++unit) shell.setVisible(unitScreen(unit).button, visible);
}

void enterIntroScreen(Timeline& shell) {
    wire(shell, IntroScreen::skipButton, UnitMenu::label);
    shell.stop();
    shell.stopAllSounds();
    setLessonButtonsVisible(shell, firstUnit, false);
    shell.hide(homePlate);
    // Stops at unit 29, because the last unit's button does not lie on this frame.
    setUnitButtonsVisible(shell, false, IntroScreen::lastHiddenUnit);
}

void enterUnitMenu(Timeline& shell) {
    // There is no stop() here: the timeline has to play on from frame 5 to 7, where wireUnitMenu()
    // runs, and comes to rest on 10.
    shell.stopAllSounds();
    setLessonButtonsVisible(shell, firstUnit, false);
    shell.hide(homePlate);
    setUnitButtonsVisible(shell, true);
}

void wireUnitMenu(Timeline& shell) {
    // Brings back what enterUnitScreen() hides.
    shell.show(UnitMenu::introButton);
    wire(shell, UnitMenu::introButton, IntroScreen::label);
    for (int unit = 1; unit <= unitCount; ++unit) {
        const UnitScreen screen = unitScreen(unit);
        wire(shell, screen.button, screen.label);
    }
    wireLessonButtons(shell, firstUnit);
}

void enterUnitScreen(Timeline& shell, int unit) {
    wire(shell, unitScreen(unit).homeButton, UnitMenu::label);
    if (unit != firstUnit) wireLessonButtons(shell, unit);
    shell.stop();
    shell.stopAllSounds();
    shell.hide(UnitMenu::introButton);
    setLessonButtonsVisible(shell, unit, true);
    setUnitButtonsVisible(shell, false);
}

void enterLessonPartScreen(Timeline& shell, int unit, int part) {
    // Home leads one level up, to the unit's screen and not to the menu.
    wire(shell, lessonPartScreen(unit, part).homeButton, unitScreen(unit).label);
    shell.stop();
    shell.stopAllSounds();
    setLessonButtonsVisible(shell, unit, false);
    setUnitButtonsVisible(shell, false);
    shell.show(homePlate);
}

template <class Screen>
void addScreen(ClipClass& shell, const Screen& screen, FrameScript enter) {
    // emplace() ignores a label that is already there, so labels must differ. Label and script
    // share a frame, which makes a jump to the label run the script.
    shell.outline.labels.emplace(screen.label, screen.frame);
    shell.onFrame(screen.frame, std::move(enter));
}

}  // namespace

void addScreens(ClipClass& shell) {
    addScreen(shell, IntroScreen{}, enterIntroScreen);
    addScreen(shell, UnitMenu{}, enterUnitMenu);
    shell.onFrame(UnitMenu::wiringFrame, wireUnitMenu).stopOn(UnitMenu::stopFrame);
    for (int unit = 1; unit <= unitCount; ++unit) {
        // The numbers are captured by value, since the scripts run long after these loops have
        // ended.
        addScreen(shell, unitScreen(unit), [unit](Timeline& clip) { enterUnitScreen(clip, unit); });
        for (int part = 1; part <= partsPerUnit; ++part)
            addScreen(shell, lessonPartScreen(unit, part),
                      [unit, part](Timeline& clip) { enterLessonPartScreen(clip, unit, part); });
    }
    shell.outline.children.push_back({.name = std::string{shellSpareClip}});
}
