/*
 * Writes keyframes for verbs that act on a thing where it stands. Lasting changes go to the
 * thing's own motion, or to its facing wrapper for a flip. Gestures go to the gesture wrapper, and
 * those built on swing end on the rest value, 1 for scale and 0 for offsets and turn.
 */
#include <cmath>

#include "scene/moves.h"

namespace {

using enum Channel;

// Goes through the values in equal steps.
void swing(Motion& motion, Channel channel, const Act& act, const std::vector<double>& values) {
    // Held as a double so that step / steps is a fraction: two values split the act at 0.5.
    const double steps = values.size();
    for (std::size_t step = 0; step < values.size(); ++step)
        motion.animate(channel, act.at(step / steps), act.at((step + 1) / steps), values[step]);
}

// Changes that last

void scale(const Act& act) {
    act.thing().motion.animate(ScaleX, act.from, act.to, act.number(0));
    // A single number scales both axes alike; a second one sets the height separately.
    act.thing().motion.animate(ScaleY, act.from, act.to, act.number(act.details.size() > 1 ? 1 : 0));
}

void spin(const Act& act) {
    Motion& motion = act.thing().motion;
    const double degrees = act.number(0);
    // Counts from the turn at the start, so spins add up: 45 after 90 ends at 135.
    motion.animate(Turn, act.from, act.to, motion.at(act.from).turn + degrees,
                   std::abs(degrees) > 360 ? Ease::Linear : Ease::InOut);
}

void fade(const Act& act) {
    act.thing().motion.animate(Alpha, act.from, act.to, std::clamp(act.number(0), 0.0, 1.0));
}

void flip(const Act& act) {
    Motion& facing = facingOf(act.thing()).motion;
    // Negates the facing found at that frame, so a second flip undoes the first.
    facing.set(ScaleX, act.from, -facing.at(act.from).scaleX);
}

// Gestures

void hop(const Act& act) {
    // A height of 200 gives a leap of 25, while 40 is raised to 10 and 400 held at 44.
    leap(gestureOf(act.thing()).motion, act.from, act.to, std::clamp(heightOf(act) / 8, 10.0, 44.0));
}

void pulse(const Act& act) {
    const double largest = act.details.empty() ? 1.15 : act.number(0);
    for (const Channel channel : {ScaleX, ScaleY}) swing(gestureOf(act.thing()).motion, channel, act, {largest, 1});
}

void sway(const Act& act) {
    swing(gestureOf(act.thing()).motion, X, act, {-8, 8, -8, 8, 0});
}

void rock(const Act& act) {
    const double degrees = act.details.empty() ? 7 : act.number(0);
    swing(gestureOf(act.thing()).motion, Turn, act, {-degrees, degrees, -degrees / 2, 0});
}

void bob(const Act& act) {
    swing(gestureOf(act.thing()).motion, Y, act, {-12, 0});
}

}  // namespace

Verbs onTheSpotVerbs() {
    return {
        {"scale", {0.4, scale}}, {"spin", {0.6, spin}}, {"fade", {0.3, fade}},
        {"flip", {0, flip}},     {"hop", {0.36, hop}},  {"pulse", {0.5, pulse}},
        {"sway", {0.4, sway}},   {"rock", {0.7, rock}}, {"bob", {1, bob}},
    };
}
