/*
 * Collects the clip classes of all the families into one registry, which is built on the first
 * request and shared by the later ones. A family takes part only through its entry in the table,
 * and the entries run from top to bottom.
 */
#include "catalogue/catalogue.h"

#include "boards/boards.h"
#include "media/media.h"
#include "player/player.h"
#include "shell/shell.h"

namespace {

// clang-format off
constexpr void (*families[])(ClipClasses&) = {
    defineShell,

    defineLessons,
    defineListenAndDo,

    defineSoundButtons,
    defineSoundBoards,
    defineAnswerReveals,
    defineAnswerChoices,
    defineSevenStepChoice,
    defineStepBoard,
    defineStepChain,
    defineParentStepClips,

    defineStartVideoClips,
    defineRhymeClips,
    defineGreetingModules,
    defineVideoClips,
    defineVideoSequences,
    defineDragMatches,
    defineTracingPad,
    defineSectionSwitches,
    definePracticeLoaders,
};
// clang-format on

ClipClasses defineCourseClasses() {
    ClipClasses classes;
    for (const auto defineFamily : families) defineFamily(classes);
    return classes;
}

}  // namespace

const ClipClasses& courseClasses() {
    // The static is initialised once, even if several threads make the first call together, so
    // callers share one object and may keep the reference.
    static const ClipClasses classes = defineCourseClasses();
    return classes;
}
