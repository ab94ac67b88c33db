/*
 * Builds what a click on a card brings about: clips named after what the click plays, a separate
 * answer clip, or a change on the board's own frames. The last two call the card's reveal before
 * its content, because reveal puts the acts into the scene that content then cuts.
 */
#include "layout/answers.h"

#include <cmath>

#include "base/words.h"
#include "layout/clips.h"
#include "scene/drawing.h"

using Target = Outline::Target;

void addPlayed(Board& board, const Entry& card, const std::vector<Target>& targets) {
    const auto player = std::ranges::find_if(targets, [](const Target& one) { return !one.plays.empty(); });
    const std::vector<Entry> clips = card["plays"].items();
    // Where no target plays anything the limit is 0, so any clip fails here and the loop below
    // never uses the missing player.
    if (clips.size() > (player == targets.end() ? 0 : player->plays.size()))
        card["plays"].fail("the click plays fewer clips than this; leave the rest out");
    for (std::size_t index = 0; index < clips.size(); ++index) {
        if (board.holds(player->plays[index]))
            clips[index].fail(quoted(player->plays[index]) + " is given already; leave it out here");
        addClip(board, clips[index], player->plays[index]);
    }
}

Placement asAnswerClip(Card& card, const std::string& name) {
    // The clip rests on frame 1 and the change starts on frame 2. Taking off 0.001 keeps an end of
    // 20.0004 at 20 frames.
    const int last = std::max(2, static_cast<int>(std::ceil(card.reveal(2, framesIn(3)) - 0.001)));
    Placement clip = place(Symbol{.frames = last, .stops = {1, last}, .children = card.content(1, last)});
    clip.name = name;
    return clip;
}

Placement asOwnAnimation(const Board& board, Card& card, int from) {
    const int last = board.outline.frames;
    if (from == last) {
        // The clip goes straight to its stop frame, so the change is a clip of its own there.
        const int frames = static_cast<int>(std::ceil(card.reveal(2, framesIn(3))));
        // Cutting from 2 to frames + 1 leaves out the resting frame, and the clip is as long as
        // the frame number that reveal ended on.
        const Symbol change{.frames = frames, .stops = {frames}, .children = card.content(2, frames + 1)};
        return grouped({during(grouped(card.content(1, 1)), 1, from - 1), during(place(change), from)});
    }
    if (const double end = card.reveal(from, last - from); end > last + 0.001)
        card.entry.fail("this script is " + printed((end - last) / framesPerSecond + 0.05) +
                        " s too long for its clip");
    return grouped(card.content(1, last));
}
