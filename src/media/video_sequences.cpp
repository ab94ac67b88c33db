/*
 * Defines clips that run through several video segments, from a table of rows. For each row
 * defineVideoSequences() stops the clip on its last frame, silences sounds at the start of each
 * segment and, unless the row opts out, on the last frame too, then adds the players and the named
 * children.
 */
#include "boards/activity_clip.h"
#include "media/media.h"

namespace {

// A clip that plays through its VideoPlayers and stops all sounds where each segment begins.
struct VideoSequence {
    std::string_view module, className;
    // Need not equal the number of segment frames: ani_02_22 has two players and one segment
    // frame.
    int videoPlayers = 0;
    std::vector<int> segmentFrames;
    int lastFrame = 0;
    bool lastFrameStopsSounds = true;
    Names untouched;
};

std::vector<VideoSequence> videoSequences() {
    // clang-format off
    return {
        {.module = "Unit_8_4_6",  .className = "_2nd_movi_17", .videoPlayers = 1,
         .segmentFrames = {3}, .lastFrame = 46, .untouched = {"lip1a"}},
        {.module = "Unit_22_4_6", .className = "ani_01_18",    .videoPlayers = 2,
         .segmentFrames = {58, 107}, .lastFrame = 141, .lastFrameStopsSounds = false},
        {.module = "Unit_22_4_6", .className = "ani_02_22",    .videoPlayers = 2,
         .segmentFrames = {50}, .lastFrame = 84},
        {.module = "Unit_22_4_6", .className = "vob_28",       .videoPlayers = 7,
         .segmentFrames = {1, 69, 94, 118, 178, 206, 232}, .lastFrame = 256},
        {.module = "Unit_23_4_6", .className = "anid_24",      .videoPlayers = 14,
         .segmentFrames = {73, 121, 154, 184, 242, 288, 321, 353, 387, 440, 478, 513, 540, 568}, .lastFrame = 614,
         .untouched = {"lip1a"}},
        {.module = "Unit_24_1_3", .className = "ani_3_25",     .videoPlayers = 3,
         .segmentFrames = {90, 128, 157}, .lastFrame = 188},
        {.module = "Unit_24_1_3", .className = "ani_4_28",     .videoPlayers = 3,
         .segmentFrames = {12, 56, 92}, .lastFrame = 121},
        {.module = "Unit_27_4_6", .className = "sec_2_18",     .videoPlayers = 4,
         .segmentFrames = {1, 88, 119, 149}, .lastFrame = 188},
        {.module = "Unit_27_4_6", .className = "sec_3_25",     .videoPlayers = 1,
         .segmentFrames = {1}, .lastFrame = 155},
    };
    // clang-format on
}

}  // namespace

void defineVideoSequences(ClipClasses& classes) {
    for (const VideoSequence& row : videoSequences()) {
        ClipClass& clip = classes.define(row.module, row.className).stopOn(row.lastFrame);
        // The last frame is not among the segment frames in the table, so addSoundStops() below
        // does not cover it.
        if (row.lastFrameStopsSounds) clip.stopAllSoundsOn(row.lastFrame);
        addSoundStops(clip, row.segmentFrames);
        addVideoPlayers(clip, row.videoPlayers);
        // The outline and the sound stops take their frames from the same list, so a change to a
        // row reaches both.
        clip.outline.segmentFrames = row.segmentFrames;
        addChildren(clip, row.untouched);
    }
}
