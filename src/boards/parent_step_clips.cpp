#include "boards/activity_clip.h"
#include "boards/boards.h"
#include "boards/click_target.h"

namespace {

// A child clip that moves its parent, or its module's main timeline, to a fixed frame.
struct ParentStepClip {
    std::string_view module, className;
    int frame = 0;  // makes the move, or wires the button that does
    Move move;
    int ownStop = 0;
    std::string_view button;
    int videoPlayers = 0;
    Names untouched;
};

std::vector<ParentStepClip> parentStepClips() {
    // clang-format off
    return {
        {.module = "Unit_14_4_6", .className = "_2nd_22",     .frame = 22, .move = stopAt(2).ofParent(),
         .untouched = {"yellow"}},
        {.module = "Unit_18_4_6", .className = "happy_84_44", .frame = 25, .move = playFrom(27).ofMainTimeline(),
         .ownStop = 1},
        {.module = "Unit_18_4_6", .className = "happy_8s_52", .frame = 25, .move = playFrom(28).ofMainTimeline(),
         .ownStop = 1},
        {.module = "Unit_18_4_6", .className = "happy_8_59",  .frame = 25, .move = playFrom(29).ofMainTimeline(),
         .ownStop = 1},
        {.module = "Unit_19_1_3", .className = "bg_22",       .frame = 19, .move = playFrom(2).ofParent()},
        {.module = "Unit_19_1_3", .className = "all_2_24",    .frame = 10, .move = playFrom(3).ofParent()},
        {.module = "Unit_21_1_3", .className = "in_4",        .frame = 85, .move = playFrom(2).ofParent(),
         .ownStop = 85, .button = "button_15", .videoPlayers = 1},
    };
    // clang-format on
}

// The parent of `in_4`, which lies on its frame 1; frame 2 shows what was in the bag.
void defineCircleBag(ClipClasses& classes) {
    addVideoPlayers(classes.define("Unit_21_1_3", "circle_bag").stopOn(1).stopOn(2), 1, 2);
}

}  // namespace

void defineParentStepClips(ClipClasses& classes) {
    for (const ParentStepClip& row : parentStepClips()) {
        ClipClass& clip = classes.define(row.module, row.className);
        if (row.ownStop) clip.stopOn(row.ownStop);
        if (row.button.empty())
            clip.onFrame(row.frame, row.move);
        else
            ClickTarget{clip, row.button, row.frame}.onClick(row.move);
        addVideoPlayers(clip, row.videoPlayers);
        addChildren(clip, row.untouched);
    }
    defineCircleBag(classes);
}
