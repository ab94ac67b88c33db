/*
 * Turns the rows of two tables into clips whose targets each play an answer clip on a click.
 * Handlers run in the order they are added, so the order of the calls here decides what a click
 * does first. A gate, if there is one, goes in before the targets.
 */
#include "boards/answer_reveal.h"

#include "boards/boards.h"
#include "boards/click_target.h"
#include "boards/clicks.h"

namespace {

void addReveal(ClickTarget& target, const AnswerReveal& row, const std::string& answer) {
    target.reveals(answer);
    if (!row.hidesHint.empty()) target.onClick(VisibilityClick{.child = std::string{row.hidesHint}, .visible = false});
    if (row.hidesTarget) target.hidesItself();
    // With answers a, b and c, a click on the target of b hides a, shows b and hides c.
    if (row.exclusive)
        for (const std::string& each : row.answers)
            target.onClick(VisibilityClick{.child = each, .visible = each == answer});
}

void addSound(ClickTarget& target, const AnswerReveal& row, std::size_t k) {
    if (k >= row.sounds.size()) return;
    // A second click on the toggling target stops its sound; on the others it starts another
    // playback.
    if (row.targets[k] == row.togglingTarget)
        target.togglesSound(row.sounds[k]);
    else
        target.speaks(row.sounds[k]);
}

void defineAnswerReveal(ClipClasses& classes, const AnswerReveal& row) {
    ClipClass& clip = classes.define(row.module, row.className);
    if (row.gate) addStartGate(clip, *row.gate);
    for (std::size_t k = 0; k < row.targets.size(); ++k) {
        ClickTarget target{clip, row.targets[k], row.wiringFrame};
        target.asPlainClip(contains(row.plainClips, row.targets[k]));
        if (row.speaksFirst) addSound(target, row, k);
        // `at` throws if there are fewer answers than targets, so a row that is too short fails
        // while the clips are defined.
        addReveal(target, row, row.answers.at(k));
        if (!row.speaksFirst) addSound(target, row, k);
    }
    if (row.stopsThere) clip.stopOn(row.wiringFrame);
    addSoundStops(clip, row.stopAllSounds);
    addVideoPlayers(clip, row.videoPlayers, videoFrameBehindGate(row.wiringFrame));
    if (!row.hidesHint.empty()) addChildren(clip, {std::string{row.hidesHint}});
    addChildren(clip, row.untouched);
}

}  // namespace

void defineAnswerReveals(ClipClasses& classes) {
    for (const AnswerReveal& row : plainReveals()) defineAnswerReveal(classes, row);
    for (const AnswerReveal& row : variantReveals()) defineAnswerReveal(classes, row);
}
