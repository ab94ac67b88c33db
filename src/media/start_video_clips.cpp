/*
 * Defines clips that wait on frame 1 for a start button and then show video. addStartGate() wires
 * the button, and the row's stop frame decides what follows. If it is frame 2, the clip is held
 * right where the gate opens and its players are put on that frame; if it is later, the clip runs
 * on to it and the players' frames are left to the layout. Sound stops, a second button and
 * further children are added where a row asks for them.
 */
#include "boards/activity_clip.h"
#include "boards/click_target.h"
#include "boards/start_gate.h"
#include "media/media.h"

namespace {

// A clip that waits behind a start button. A held one stops where its gate opens, and has all its players there.
struct StartVideoClip {
    std::string_view module, className;
    // A gate with a label needs that label on frame 2 as well, since the players of a held clip
    // are placed by that number.
    StartGate gate = startToFrame2;
    // Left at its default, the clip is held. A later frame makes it a running one, such as 217 for
    // Unit_1_4_6.
    int stopFrame = StartGate::opensOn;
    // Independent of where the clip itself stops: Unit_3_4_6 silences frame 1, where the gate
    // waits, and Unit_2_4_6 its stop frame, 228.
    std::vector<int> stopAllSounds;
    // May be 0, as for `vocabulary`, but not together with `lastPlayerOnStopFrame`, which needs a
    // player to move.
    int videoPlayers = 1;
    // For a clip that shows one more video where it comes to rest: in Unit_5_1_3 the second of two
    // players goes on frame 36, and the first is left to the layout.
    bool lastPlayerOnStopFrame = false;
    // Frames count from 1, so 0 means that the button isn't wired.
    int button_13PlaysFrom = 0;  // where the stop frame wires that button
    // Children that get no behaviour here and are only named to the clip.
    Names untouched;
};

// The vector lasts only as long as the caller's loop. The string views in its rows point to
// literals, so they stay valid in what is built from them.
std::vector<StartVideoClip> startVideoClips() {
    // clang-format off
    return {
        // Held.
        {.module = "Unit_6_4_6",  .className = "loader_1_1"},
        {.module = "Unit_8_1_3",  .className = "loader_1_1",   .untouched = {"drag_8"}},
        {.module = "Unit_9_1_3",  .className = "_1_at_1",      .videoPlayers = 2},
        {.module = "Unit_10_1_3", .className = "loader_1_1"},
        {.module = "Unit_14_1_3", .className = "bg_1_1"},
        {.module = "Unit_19_1_3", .className = "loader_1_1",   .gate = startToStart},
        {.module = "Unit_20_4_6", .className = "sau_1",        .untouched = {"squ", "tri"}},
        {.module = "Unit_21_1_3", .className = "lucky_cir_1"},
        {.module = "Unit_23_4_6", .className = "movi_01_1",    .gate = startToStart, .stopAllSounds = {2}},
        {.module = "Unit_25_1_3", .className = "unit_25_1_1"},
        {.module = "Unit_25_4_6", .className = "uni_1_1"},
        {.module = "Unit_26_1_3", .className = "_1_movi_1_1"},
        {.module = "Unit_28_1_3", .className = "how_many_1_1", .untouched = numbered("movieClip_", 19, 28)},
        {.module = "Unit_29_4_6", .className = "lip_1_1",      .videoPlayers = 2},
        {.module = "vocabulary",  .className = "voc_01_1",     .videoPlayers = 0},

        // Running.
        {.module = "Unit_1_4_6",  .className = "loader_1_1",    .gate = conStart,     .stopFrame = 217},
        {.module = "Unit_2_1_3",  .className = "loader_1_1",    .gate = conStart,     .stopFrame = 31},
        {.module = "Unit_2_4_6",  .className = "loader_1_1",    .gate = conStart,     .stopFrame = 228,
         .stopAllSounds = {228}},
        {.module = "Unit_3_4_6",  .className = "loader_1_1",    .gate = conStart,     .stopFrame = 215,
         .stopAllSounds = {1}},
        {.module = "Unit_4_1_3",  .className = "loader_1_1",    .gate = startToStart, .stopFrame = 31},
        {.module = "Unit_4_4_6",  .className = "loader_1_1",    .gate = startToStart, .stopFrame = 219,
         .stopAllSounds = {10, 219}},
        {.module = "Unit_5_1_3",  .className = "start_1_1",                           .stopFrame = 36,
         .videoPlayers = 2, .lastPlayerOnStopFrame = true},
        {.module = "Unit_7_1_3",  .className = "loader_1_1",                          .stopFrame = 28,
         .videoPlayers = 2},
        {.module = "Unit_8_4_6",  .className = "loader_1_1",                          .stopFrame = 155,
         .stopAllSounds = {62, 108, 155}, .videoPlayers = 3, .untouched = {"lip_1", "lip1a"}},
        {.module = "Unit_10_4_6", .className = "loader_1_1",                          .stopFrame = 217,
         .videoPlayers = 3, .untouched = {"lip_1", "lip_2"}},
        {.module = "Unit_11_1_3", .className = "_1st_1",                              .stopFrame = 273,
         .untouched = {"ear", "eye", "knee", "mouth", "nose", "shoulder", "toes"}},
        {.module = "Unit_12_1_3", .className = "loader_1_1",    .gate = startToStart, .stopFrame = 10},
        {.module = "Unit_13_1_3", .className = "loader_1_1",    .gate = startToStart, .stopFrame = 171,
         .videoPlayers = 8},
        {.module = "Unit_15_1_3", .className = "movi_02_1",                           .stopFrame = 491,
         .untouched = {"w_1"}},
        {.module = "Unit_15_4_6", .className = "sai_01_1",                            .stopFrame = 431,
         .untouched = {"w_1"}},
        {.module = "Unit_17_1_3", .className = "movi_clipet_1", .gate = startToStart, .stopFrame = 25},
        {.module = "Unit_18_4_6", .className = "am_am_1",                             .stopFrame = 83},
        {.module = "Unit_19_4_6", .className = "unit_19_1",                           .stopFrame = 10,
         .button_13PlaysFrom = 4},
        {.module = "Unit_20_1_3", .className = "bg_1_1",        .gate = startToStart, .stopFrame = 10},
        {.module = "Unit_27_1_3", .className = "food_video",                          .stopFrame = 360,
         .untouched = {"text_1"}},
        {.module = "Unit_27_4_6", .className = "_1sat_movi_1",                        .stopFrame = 224,
         .stopAllSounds = {1, 83, 113, 143, 174, 224}, .videoPlayers = 5},
        {.module = "Unit_29_1_3", .className = "golden_1_1",                          .stopFrame = 41},
        {.module = "Unit_29_7_9", .className = "liss_11_1",     .gate = startToStart, .stopFrame = 110,
         .stopAllSounds = {29, 110}, .videoPlayers = 2},
    };
    // clang-format on
}

}  // namespace

void defineStartVideoClips(ClipClasses& classes) {
    for (const StartVideoClip& row : startVideoClips()) {
        ClipClass& clip = classes.define(row.module, row.className);
        // This also stops the clip on frame 1, so each clip has two stops: the gate's and the
        // row's own.
        addStartGate(clip, row.gate);
        clip.stopOn(row.stopFrame);
        addSoundStops(clip, row.stopAllSounds);
        // Unit_19_4_6 stops on frame 10, where this button plays it from frame 4. It then runs to
        // 10 and stops there again, ready for another click.
        if (row.button_13PlaysFrom)
            ClickTarget{clip, "button_13", row.stopFrame, ClickTarget::Role::Again}
                .until(row.stopFrame)
                .onClick(playFrom(row.button_13PlaysFrom));
        // A stop on frame 2 gives frame 2 for the players; a stop on 31 gives `frameLeftToLayout`.
        addVideoPlayers(clip, row.videoPlayers, videoFrameBehindGate(row.stopFrame));
        // Replaces the frame that addVideoPlayers() has just listed for the last player, so it has
        // to come after that call. back() needs a list that isn't empty.
        if (row.lastPlayerOnStopFrame) clip.outline.videoFrames.back() = row.stopFrame;
        addChildren(clip, row.untouched);
    }
}
