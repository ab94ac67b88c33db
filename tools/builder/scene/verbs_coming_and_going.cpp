/*
 * Writes keyframes for verbs that bring a thing on or take it away. Visibility goes to the thing's
 * own motion, while scaling and falling go to the wrapper that gestureOf returns, so the thing's
 * own size and position stay untouched. The table at the end ties each verb's name to its
 * function.
 */
#include "scene/moves.h"

namespace {

using enum Channel;

void show(const Act& act) {
    bringOn(act.thing(), act.from, act.to);
}

void hide(const Act& act) {
    act.thing().motion.animate(Alpha, act.from, act.to, 0, Ease::Linear);
}

void pop(const Act& act) {
    popIn(act.thing(), act);
}

void grow(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    bringOn(act.thing(), act.from, act.at(0.1));
    // The zero-length step puts the scale at 0.05 before the eased growth to 1 starts from there.
    scaleTo(gesture, act.from, act.from, 0.05, Ease::Step);
    scaleTo(gesture, act.from, act.to, 1, Ease::Out);
}

void shrink(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    scaleTo(gesture, act.from, act.to, 0.05, Ease::In);
    // Full size returns in the same frame that alpha drops to 0, so a later appearance does not
    // start out tiny.
    scaleTo(gesture, act.to, act.to, 1, Ease::Step);
    act.thing().motion.set(Alpha, act.to, 0);
}

void drop(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    const double height = act.details.empty() ? 160 : act.number(0);
    bringOn(act.thing(), act.from, act.at(0.3));
    gesture.set(Y, act.from, -height);
    gesture.animate(Y, act.from, act.at(0.65), 0, Ease::In);
    // The fall takes 65% of the time and the rest is a small bounce: 160 gives a leap of about 13.
    leap(gesture, act.at(0.65), act.to, height / 12);
}

void rise(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    bringOn(act.thing(), act.from, act.at(0.5));
    gesture.set(Y, act.from, act.details.empty() ? 120 : act.number(0));
    gesture.animate(Y, act.from, act.to, 0, Ease::Out);
}

void draw(const Act& act) {
    bringOn(act.thing(), act.from, act.from);
    act.thing().motion.set(Drawn, act.from, 0);
    act.thing().motion.animate(Drawn, act.from, act.to, 1, Ease::Linear);
}

Placement& successor(const Act& act) {
    if (act.word(0) != "to") throw ContentError("say what takes its place: \"… to ID\"");
    return *act.scene.find(act.word(1)).front().thing;
}

void swap(const Act& act) {
    act.thing().motion.animate(Alpha, act.from, act.to, 0, Ease::In);
    bringOn(successor(act), act.from, act.to);
}

// As a card is turned over.
void turn(const Act& act) {
    Placement& other = successor(act);
    const double middle = act.at(0.5);
    gestureOf(act.thing()).motion.animate(ScaleX, act.from, middle, 0.02, Ease::In);
    // The width is restored just as alpha hides the thing, so it is whole when shown again. The
    // other side starts at 0.02 in that same frame, which makes the exchange look like one card.
    gestureOf(act.thing()).motion.set(ScaleX, middle, 1);
    act.thing().motion.set(Alpha, middle, 0);
    bringOn(other, middle, middle);
    gestureOf(other).motion.set(ScaleX, middle, 0.02);
    gestureOf(other).motion.animate(ScaleX, middle, act.to, 1, Ease::Out);
}

}  // namespace

Verbs comingAndGoingVerbs() {
    return {
        {"show", {0.25, show}},     {"hide", {0.25, hide}}, {"pop", {0.3, pop}},   {"grow", {0.6, grow}},
        {"shrink", {0.15, shrink}}, {"drop", {0.5, drop}},  {"rise", {0.6, rise}}, {"draw", {1, draw}},
        {"swap", {0.3, swap}},      {"turn", {0.4, turn}},
    };
}
