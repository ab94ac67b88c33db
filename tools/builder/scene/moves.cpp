/*
 * Adds keys to motions for the gestures that verbs have in common.
 */
#include "scene/moves.h"

#include "scene/drawing.h"

using enum Channel;

void scaleTo(Motion& motion, double from, double to, double scale, Ease ease) {
    motion.animate(ScaleX, from, to, scale, ease);
    motion.animate(ScaleY, from, to, scale, ease);
}

void leap(Motion& motion, double from, double to, double height) {
    // Up is negative y; the top comes halfway.
    motion.animate(Y, from, (from + to) / 2, -height, Ease::Out);
    motion.animate(Y, (from + to) / 2, to, 0, Ease::In);
}

double heightOf(const Act& act) {
    return boundsOf(facingOf(act.thing()), act.from).height;
}

void bringOn(Placement& thing, double from, double to) {
    Motion& motion = thing.motion;
    const double alpha = motion.pose.alpha > 0 ? motion.pose.alpha : 1;
    // Without earlier alpha keys it must be hidden from the start, or it would show before `from`.
    // Its own alpha was read above as the target.
    if (!std::ranges::count(motion.tracks, Alpha, &Track::channel)) motion.pose.alpha = 0;
    motion.animate(Alpha, from, to, alpha, from < to ? Ease::Out : Ease::Step);
}

void popIn(Placement& thing, const Act& act) {
    Motion& gesture = gestureOf(thing).motion;
    bringOn(thing, act.from, act.at(0.3));
    // It jumps to 0.6, overshoots to 1.08, then settles at 1.
    scaleTo(gesture, act.from, act.from, 0.6, Ease::Step);
    scaleTo(gesture, act.from, act.at(0.6), 1.08, Ease::Out);
    scaleTo(gesture, act.at(0.6), act.to, 1);
}
