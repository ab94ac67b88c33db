/*
 * Copies a tree of placements as it looks between two frames, moved to a new start frame and
 * thinned out. The recursion cuts the motion of each placement first, drops the placement if it is
 * not seen, then cuts its children over the same stretch, and at last dissolves groups that no
 * longer do anything. Names are not carried over.
 */
#include "scene/cut.h"

#include <cmath>

namespace {

struct Stretch {
    double from, to;
    int start;

    // From 30 to 60 with start 1 the shift is -29, so a key on frame 45 lands on 16.
    double shift() const { return start - from; }
};

Motion cutMotion(const Motion& motion, const Stretch& stretch) {
    // A track that does not move in the stretch is left out below, so the pose must already hold
    // its value.
    Motion cut{.pose = motion.at(stretch.from)};
    for (const Track& track : motion.tracks) {
        if (!track.movesBetween(stretch.from, stretch.to)) continue;
        // The keys on either side stay, since they shape the motion inside.
        auto first = std::ranges::upper_bound(track.keys, stretch.from, {}, &Key::frame);
        auto last = std::ranges::upper_bound(track.keys, stretch.to, {}, &Key::frame);
        if (first != track.keys.begin()) --first;
        // The key after the end is needed only while the value is still on its way to it; if it is
        // being held, that key would add nothing.
        if (last != track.keys.end() && track.at(stretch.to) != std::prev(last)->value) ++last;
        cut.tracks.push_back({track.channel, {first, last}});
        for (Key& key : cut.tracks.back().keys) key.frame += stretch.shift();
    }
    return cut;
}

// Narrows its run of frames to those on which it is seen. False where there are none.
bool keepWhileSeen(Placement& placement, const Stretch& stretch) {
    const auto alpha = std::ranges::find(placement.motion.tracks, Channel::Alpha, &Track::channel);
    if (alpha == placement.motion.tracks.end()) return placement.motion.pose.alpha > 0;

    const std::vector<Key>& keys = alpha->keys;
    const auto seen = [](const Key& key) { return key.value > 0; };
    const auto firstSeen = std::ranges::find_if(keys, seen);
    const auto afterLastSeen = std::find_if(keys.rbegin(), keys.rend(), seen).base();
    // The keys have been shifted by now, so their frames compare with `start`, not with `from`.
    if (firstSeen != keys.begin()) {
        // Something that fades in from a whole frame is there on that frame, though it cannot be seen yet.
        const double begins = firstSeen->ease == Ease::Step ? firstSeen->frame : std::prev(firstSeen)->frame;
        if (begins >= stretch.start + 1) placement.first = static_cast<int>(begins);
    }
    // The key that reaches zero is itself unseen: on frame 20 it gives a last frame of 19, on 20.5
    // it gives 20.
    if (afterLastSeen != keys.end())
        placement.last = std::max(placement.first, static_cast<int>(std::ceil(afterLastSeen->frame)) - 1);
    return true;
}

// A group that does nothing but hold its children.
bool isPlainGroup(const Placement& placement) {
    return placement.group() && !placement.group()->mask && placement.motion.tracks.empty() &&
           placement.shownIn == everyLook;
}

// Folds a still, upright group into its one still child.
bool foldInto(Placement& child, const Pose& outer) {
    // Uneven scaling around a turned child would skew it, which a pose cannot express.
    const bool uniform = outer.scaleX == outer.scaleY && outer.turn == 0 && outer.alpha == 1 && outer.drawn == 1;
    if (!uniform || !child.motion.tracks.empty()) return false;
    Pose& pose = child.motion.pose;
    pose.x = outer.x + pose.x * outer.scaleX;
    pose.y = outer.y + pose.y * outer.scaleX;
    pose.scaleX *= outer.scaleX;
    pose.scaleY *= outer.scaleX;
    return true;
}

void cutInto(std::vector<Placement>& into, const Placement& placement, const Stretch& stretch) {
    Placement cut{.motion = cutMotion(placement.motion, stretch), .shownIn = placement.shownIn};
    if (!keepWhileSeen(cut, stretch)) return;
    const Group* group = placement.group();
    if (!group) {
        cut.content = placement.content;
        into.push_back(std::move(cut));
        return;
    }

    std::vector<Placement>& children = cut.group()->children;
    cut.group()->mask = group->mask;
    for (const Placement& child : group->children) cutInto(children, child, stretch);
    // The order matters: foldInto changes the child, so it may run only once the group is known to
    // be plain.
    const bool needless = children.empty() || (isPlainGroup(cut) && cut.motion.pose == Pose{}) ||
                          (isPlainGroup(cut) && children.size() == 1 && foldInto(children.front(), cut.motion.pose));
    if (needless)
        std::ranges::move(children, std::back_inserter(into));
    else
        into.push_back(std::move(cut));
}

}  // namespace

std::vector<Placement> cutOut(const std::vector<Placement>& placements, double from, double to, int start) {
    std::vector<Placement> cut;
    for (const Placement& placement : placements) cutInto(cut, placement, {from, to, start});
    return cut;
}
