/*
 * Defines clips that play an intro, wait for a click and then show a rhyme. The clip stops on its
 * wait frame, where `button_15` sends it to the label "start"; that label has to lie on the very
 * next frame, where the clip stops again with its second player. For rhyme_48 these are frames 71
 * and 72.
 */
#include "boards/activity_clip.h"
#include "boards/click_target.h"
#include "media/media.h"

namespace {

// An intro with one VideoPlayer, then a wait for `button_15`, and on the next frame the rhyme in a second player.
struct RhymeClip {
    std::string_view module, className;
    int waitFrame = 0;
    // Where a row has any, the last is its rhyme frame, so sounds from the intro don't run on into
    // the rhyme.
    std::vector<int> stopAllSounds;
};

std::vector<RhymeClip> rhymeClips() {
    // clang-format off
    return {
        {.module = "Unit_9_4_6",  .className = "rhyme_48",    .waitFrame = 71,  .stopAllSounds = {49, 72}},
        {.module = "Unit_11_1_3", .className = "rhyme_03_22", .waitFrame = 114, .stopAllSounds = {72, 115}},
        {.module = "Unit_11_4_6", .className = "rhy_sa_17",   .waitFrame = 96,  .stopAllSounds = {69, 97}},
        {.module = "Unit_13_4_6", .className = "asa_1",       .waitFrame = 95},
        {.module = "Unit_16_4_6", .className = "secb_20",     .waitFrame = 85,  .stopAllSounds = {1, 86}},
        {.module = "Unit_23_1_3", .className = "rh_23_1",     .waitFrame = 96,  .stopAllSounds = {64, 97}},
    };
    // clang-format on
}

}  // namespace

void defineRhymeClips(ClipClasses& classes) {
    for (const RhymeClip& row : rhymeClips()) {
        const int rhymeFrame = row.waitFrame + 1;
        ClipClass& clip = classes.define(row.module, row.className).stopOn(row.waitFrame).stopOn(rhymeFrame);
        // The jump itself goes by label; the frame number beside it says where that label lies.
        ClickTarget{clip, "button_15", row.waitFrame, ClickTarget::Role::Start}
            .until(row.waitFrame)
            .leadsTo(playFrom("start"), rhymeFrame);
        addSoundStops(clip, row.stopAllSounds);
        addVideoPlayers(clip, 1);
        // The first player is added without a frame; this one is tied to the rhyme frame.
        addVideoPlayers(clip, 1, rhymeFrame);
    }
}
