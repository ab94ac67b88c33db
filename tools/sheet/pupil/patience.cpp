/*
 * Sums up over a tree of instances whether anything is still changing, leaving out clips found to
 * loop, together with all they hold.
 */
#include "pupil/patience.h"

#include <algorithm>

bool Patience::worthWaiting(const Instance& instance) {
    if (const auto* clip = dynamic_cast<const Clip*>(&instance); clip && loops(*clip)) return false;
    bool worth = instance.changing();
    // The call stands on the right of |=, so it is made even when worth is already true; a skipped
    // child would miss a tick in its count.
    for (const auto& child : instance.children()) worth |= worthWaiting(*child);
    return worth;
}

bool Patience::loops(const Clip& clip) {
    if (!clip.advancing()) {
        runs.erase(clip.id());
        return false;
    }
    Run& run = runs[clip.id()];
    const int frames = clip.layout().frames;
    // With 100 frames, ticks 1 to 100 never mark a loop; from tick 101 on, reaching frame 100 -
    // framesPerSecond does. Clips of a second or less are marked at frame 1.
    run.isLoop |= ++run.ticks > frames && clip.frame() == std::max(1, frames - framesPerSecond);
    return run.isLoop;
}
