#pragma once

#include <cstddef>
#include <string_view>

#include "platform/clip_classes.h"
#include "platform/move.h"

// Adds one click target to a clip class. Each step both wires a handler on the target's wiring frame and notes it in
// the outline, so that code and layout cannot disagree. The handlers run in the order of the steps.
class ClickTarget {
public:
    using Role = Outline::Target::Role;

    // A Role::Card shows the clip's next card.
    ClickTarget(ClipClass& clip, std::string_view name, int wiringFrame, Role role = Role::Card);

    ClickTarget& onClick(Handler handler);
    ClickTarget& reveals(std::string_view child);
    // `word` names a file of snd/, without its ending.
    ClickTarget& speaks(std::string_view word, bool stopFirst = false);
    ClickTarget& togglesSound(std::string_view word);
    // Moves the clip itself. The move's label, if it has one, is laid on `frame`.
    ClickTarget& leadsTo(const Move& move, int frame);
    // Plays the clip's own animation, which begins right after the wiring frame.
    ClickTarget& replays(const Move& move);
    ClickTarget& hidesItself();

    ClickTarget& asPlainClip(bool plainClip = true);
    ClickTarget& showingCard(int card);
    // The target is gone after this frame.
    ClickTarget& until(int lastFrame);

    Outline::Target& outline() { return clip.outline.targets[index]; }

private:
    ClipClass& clip;
    std::size_t index;
};
