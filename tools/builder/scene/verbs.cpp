#include "scene/verbs.h"

#include <cmath>

#include "base/words.h"
#include "scene/bubble.h"
#include "scene/drawing.h"
#include "scene/ring.h"
#include "scene/thing_kinds.h"

namespace {

using enum Channel;

void scaleTo(Motion& motion, double from, double to, double scale, Ease ease = Ease::InOut) {
    motion.animate(ScaleX, from, to, scale, ease);
    motion.animate(ScaleY, from, to, scale, ease);
}

// Goes through the values in equal steps.
void swing(Motion& motion, Channel channel, const Act& act, const std::vector<double>& values) {
    const double steps = values.size();
    for (std::size_t step = 0; step < values.size(); ++step)
        motion.animate(channel, act.at(step / steps), act.at((step + 1) / steps), values[step]);
}

void leap(Motion& motion, double from, double to, double height) {
    motion.animate(Y, from, (from + to) / 2, -height, Ease::Out);
    motion.animate(Y, (from + to) / 2, to, 0, Ease::In);
}

// How high the thing is in its parent.
double heightOf(const Act& act) {
    return boundsOf(facingOf(act.thing()), act.from).height;
}

// Coming and going

// A thing whose first act brings it on has not been seen until then.
void bringOn(Placement& thing, double from, double to) {
    Motion& motion = thing.motion;
    const double alpha = motion.pose.alpha > 0 ? motion.pose.alpha : 1;
    if (!std::ranges::count(motion.tracks, Alpha, &Track::channel)) motion.pose.alpha = 0;
    motion.animate(Alpha, from, to, alpha, from < to ? Ease::Out : Ease::Step);
}

void show(const Act& act) {
    bringOn(act.thing(), act.from, act.to);
}

void hide(const Act& act) {
    act.thing().motion.animate(Alpha, act.from, act.to, 0, Ease::Linear);
}

void popIn(Placement& thing, const Act& act) {
    Motion& gesture = gestureOf(thing).motion;
    bringOn(thing, act.from, act.at(0.3));
    scaleTo(gesture, act.from, act.from, 0.6, Ease::Step);
    scaleTo(gesture, act.from, act.at(0.6), 1.08, Ease::Out);
    scaleTo(gesture, act.at(0.6), act.to, 1);
}

void pop(const Act& act) {
    popIn(act.thing(), act);
}

void grow(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    bringOn(act.thing(), act.from, act.at(0.1));
    scaleTo(gesture, act.from, act.from, 0.05, Ease::Step);
    scaleTo(gesture, act.from, act.to, 1, Ease::Out);
}

void shrink(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    scaleTo(gesture, act.from, act.to, 0.05, Ease::In);
    scaleTo(gesture, act.to, act.to, 1, Ease::Step);
    act.thing().motion.set(Alpha, act.to, 0);
}

void drop(const Act& act) {
    Motion& gesture = gestureOf(act.thing()).motion;
    const double height = act.details.empty() ? 160 : act.number(0);
    bringOn(act.thing(), act.from, act.at(0.3));
    gesture.set(Y, act.from, -height);
    gesture.animate(Y, act.from, act.at(0.65), 0, Ease::In);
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
    gestureOf(act.thing()).motion.set(ScaleX, middle, 1);
    act.thing().motion.set(Alpha, middle, 0);
    bringOn(other, middle, middle);
    gestureOf(other).motion.set(ScaleX, middle, 0.02);
    gestureOf(other).motion.animate(ScaleX, middle, act.to, 1, Ease::Out);
}

// Going places

Point positionOf(const Placement& thing, double frame) {
    const Pose pose = thing.motion.at(frame);
    return {pose.x, pose.y};
}

Point inParent(const Act& act, Point inScene) {
    return act.subject.parentMatrix(act.from).inverse().value_or(Matrix{})(inScene);
}

// "to X Y", "to ID" or "by DX DY".
Point destination(const Act& act) {
    if (act.word(0) == "by") return positionOf(act.thing(), act.from) + Point{act.number(1), act.number(2)};
    if (act.word(0) != "to") throw ContentError("say where: \"to X Y\", \"to ID\" or \"by DX DY\"");
    if (toNumber(act.word(1)) && act.details.size() > 2) return {act.number(1), act.number(2)};
    const Scene::Found other = act.scene.find(act.word(1)).front();
    return inParent(act, other.parentMatrix(act.to)(positionOf(*other.thing, act.to)));
}

// Just out of view on the side that the act names.
Point outOfView(const Act& act) {
    const Box bounds = act.subject.bounds(act.from), view = act.scene.view.inset(-40);
    const std::map<std::string, Point> ways = {{"left", {view.x - bounds.right(), 0}},
                                               {"right", {view.right() - bounds.x, 0}},
                                               {"above", {0, view.y - bounds.bottom()}},
                                               {"below", {0, view.bottom() - bounds.y}}};
    if (!ways.contains(act.word(1))) throw ContentError(unknown("side", act.word(1), keysOf(ways)));
    return positionOf(act.thing(), act.from) + inParent(act, ways.at(act.word(1))) - inParent(act, {});
}

void moveTo(const Act& act, Point to, Ease ease) {
    act.thing().motion.animate(X, act.from, act.to, to.x, ease);
    act.thing().motion.animate(Y, act.from, act.to, to.y, ease);
}

// The figure lies directly in the thing, not among others in a group.
bool isActor(Placement& thing) {
    return gestureOf(facingOf(thing)).group()->children.front().name.starts_with(figureName(""));
}

// One of the cast turns that way and steps; anything else trots.
void walkTo(const Act& act, Point to) {
    if (isActor(act.thing())) {
        const double way = to.x - positionOf(act.thing(), act.from).x;
        if (way != 0) facingOf(act.thing()).motion.set(ScaleX, act.from, way < 0 ? -1 : 1);
        const Scene::Actor actor = act.scene.actorIn(act.subject);
        actor.puppet->walk(actor.figure(), act.from, act.to);
    } else {
        const double steps = std::max(1.0, std::round((act.to - act.from) / framesIn(0.3)));
        for (int step = 0; step < steps; ++step)
            leap(gestureOf(act.thing()).motion, act.at(step / steps), act.at((step + 1) / steps), heightOf(act) / 30);
    }
    moveTo(act, to, Ease::Linear);
}

void move(const Act& act) {
    moveTo(act, destination(act), Ease::InOut);
}

void walk(const Act& act) {
    walkTo(act, destination(act));
}

void jump(const Act& act) {
    const Point to = destination(act), way = to - positionOf(act.thing(), act.from);
    leap(gestureOf(act.thing()).motion, act.from, act.to, std::clamp(std::hypot(way.x, way.y) / 3, 24.0, 140.0));
    moveTo(act, to, Ease::Linear);
}

void enter(const Act& act) {
    const Point home = positionOf(act.thing(), act.from), outside = outOfView(act);
    bringOn(act.thing(), act.from, act.from);
    act.thing().motion.set(X, act.from, outside.x);
    act.thing().motion.set(Y, act.from, outside.y);
    isActor(act.thing()) ? walkTo(act, home) : moveTo(act, home, Ease::Out);
}

void leave(const Act& act) {
    const Point home = positionOf(act.thing(), act.from);
    isActor(act.thing()) ? walkTo(act, outOfView(act)) : moveTo(act, outOfView(act), Ease::In);
    act.thing().motion.set(Alpha, act.to, 0);
    act.thing().motion.set(X, act.to, home.x);
    act.thing().motion.set(Y, act.to, home.y);
}

// Changes that last

void scale(const Act& act) {
    act.thing().motion.animate(ScaleX, act.from, act.to, act.number(0));
    act.thing().motion.animate(ScaleY, act.from, act.to, act.number(act.details.size() > 1 ? 1 : 0));
}

void spin(const Act& act) {
    Motion& motion = act.thing().motion;
    const double degrees = act.number(0);
    motion.animate(Turn, act.from, act.to, motion.at(act.from).turn + degrees,
                   std::abs(degrees) > 360 ? Ease::Linear : Ease::InOut);
}

void fade(const Act& act) {
    act.thing().motion.animate(Alpha, act.from, act.to, std::clamp(act.number(0), 0.0, 1.0));
}

void flip(const Act& act) {
    Motion& facing = facingOf(act.thing()).motion;
    facing.set(ScaleX, act.from, -facing.at(act.from).scaleX);
}

// Gestures

void hop(const Act& act) {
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

// The cast

// Several poses are taken one after another.
void pose(const Act& act) {
    const Scene::Actor actor = act.scene.actorIn(act.subject);
    const double count = std::max<std::size_t>(1, act.details.size());
    for (std::size_t index = 0; index < count; ++index)
        actor.puppet->takePose(actor.figure(), act.word(index), act.at(index / count), act.at((index + 1) / count));
}

// "THING [SIZE] [left|right|both]", or "nothing [SLOT]".
void hold(const Act& act) {
    std::vector<std::string> words{act.word(0)};
    std::string slot = "right";
    double size = 110;
    for (std::size_t index = 1; index < act.details.size(); ++index) {
        const std::string& word = act.word(index);
        if (word == "left" || word == "right" || word == "both")
            slot = word;
        else if (toNumber(word))
            size = act.number(index);
        else
            words.push_back(word);
    }
    const Entry thing = Entry::parse(joined(words, " "), "the prop");
    const Scene::Actor actor = act.scene.actorIn(act.subject);
    Placement prop = words[0] == "nothing" ? grouped({}) : makeProp(act.scene.studio, thing, size);
    actor.puppet->hold(actor.figure(), slot, std::move(prop), act.from);
}

// Pointing out

// "IDS" or "WHO PART"; it stays until the next ring, and one without a subject takes it away.
void ring(const Act& act) {
    if (act.details.empty()) return act.scene.replace("ring", {}, act.from);
    Box box;
    for (const Scene::Found& thing : act.scene.find(act.word(0)))
        box = box.united(act.details.size() > 1 ? act.scene.actorIn(thing).spot(act.word(1), act.to + framesIn(0.1))
                                                : thing.bounds(act.to + framesIn(0.1)));
    Placement drawn = asThing(ringRound(box, act.details.size() > 1 ? 6 : 7));
    popIn(drawn, act);
    act.scene.replace("ring", std::move(drawn), act.from);
}

// Takes the last line's bubble away.
void hush(const Act& act) {
    act.scene.replace("bubble", {}, act.from);
}

// The words, large, along the bottom; they stay until the next are printed, and none take them away.
void print(const Act& act) {
    if (act.details.empty()) return act.scene.replace("print", {}, act.from);
    Placement drawn = asThing(caption(act.scene.studio.theme, joined(act.details, " "), act.scene.view, 72));
    popIn(drawn, act);
    act.scene.replace("print", std::move(drawn), act.from);
}

}  // namespace

const std::map<std::string, Verb>& verbs() {
    static const std::map<std::string, Verb> all = {
        {"show", {0.25, show}},     {"hide", {0.25, hide}},  {"pop", {0.3, pop}},         {"grow", {0.6, grow}},
        {"shrink", {0.15, shrink}}, {"drop", {0.5, drop}},   {"rise", {0.6, rise}},       {"draw", {1, draw}},
        {"swap", {0.3, swap}},      {"turn", {0.4, turn}},   {"move", {0.6, move}},       {"walk", {1.4, walk}},
        {"jump", {0.5, jump}},      {"enter", {1.2, enter}}, {"leave", {1.2, leave}},     {"scale", {0.4, scale}},
        {"spin", {0.6, spin}},      {"fade", {0.3, fade}},   {"flip", {0, flip}},         {"hop", {0.36, hop}},
        {"pulse", {0.5, pulse}},    {"sway", {0.4, sway}},   {"rock", {0.7, rock}},       {"bob", {1, bob}},
        {"pose", {0.3, pose}},      {"hold", {0, hold}},     {"ring", {0.3, ring, true}}, {"print", {0.3, print, true}},
        {"hush", {0, hush, true}},
    };
    return all;
}
