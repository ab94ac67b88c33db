/*
 * Writes keyframes for verbs that carry a thing across the scene. A target is first worked out in
 * the coordinates of the thing's parent, then moveTo animates X and Y on the thing's own motion,
 * while trots and leaps go to its gesture wrapper. Start positions are read from that same motion,
 * so they must be read before new keys are set at act.from.
 */
#include <cmath>

#include "base/words.h"
#include "scene/moves.h"

namespace {

using enum Channel;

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
    // Two numbers are needed for a point; "to 7" alone falls through and is looked up as an ID.
    if (toNumber(act.word(1)) && act.details.size() > 2) return {act.number(1), act.number(2)};
    const Scene::Found other = act.scene.find(act.word(1)).front();
    // The other thing is taken where it will be at act.to, so a moving target is met at the end of
    // the act.
    return inParent(act, other.parentMatrix(act.to)(positionOf(*other.thing, act.to)));
}

// Just out of view on the side that the act names.
Point outOfView(const Act& act) {
    // The negative inset widens the view by 40. With the view's left edge at 0 and the thing's
    // right edge at 300, "left" shifts by -340, so the thing ends 40 beyond the edge.
    const Box bounds = act.subject.bounds(act.from), view = act.scene.view.inset(-40);
    const std::map<std::string, Point> ways = {{"left", {view.x - bounds.right(), 0}},
                                               {"right", {view.right() - bounds.x, 0}},
                                               {"above", {0, view.y - bounds.bottom()}},
                                               {"below", {0, view.bottom() - bounds.y}}};
    if (!ways.contains(act.word(1))) throw ContentError(unknown("side", act.word(1), keysOf(ways)));
    // The shift is a direction, not a point; subtracting the converted origin removes the parent's
    // own offset.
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
        // A purely vertical walk keeps the present facing.
        if (way != 0) facingOf(act.thing()).motion.set(ScaleX, act.from, way < 0 ? -1 : 1);
        const Scene::Actor actor = act.scene.actorIn(act.subject);
        actor.puppet->walk(actor.figure(), act.from, act.to);
    } else {
        // One trot takes about 0.3 seconds, so 1.4 seconds give 5; a very short act still gets
        // one.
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
    // A third of the distance: 300 gives 100, but 30 gives 24 and 600 gives 140.
    leap(gestureOf(act.thing()).motion, act.from, act.to, std::clamp(std::hypot(way.x, way.y) / 3, 24.0, 140.0));
    moveTo(act, to, Ease::Linear);
}

void enter(const Act& act) {
    // Both are read before the keys below overwrite the position at act.from.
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
    // Once hidden, the thing goes back to where it stood, so a later verb finds it there. This
    // must follow the movement, which sets its own end position at the same frame.
    act.thing().motion.set(X, act.to, home.x);
    act.thing().motion.set(Y, act.to, home.y);
}

}  // namespace

Verbs travelVerbs() {
    return {
        {"move", {0.6, move}},   {"walk", {1.4, walk}},   {"jump", {0.5, jump}},
        {"enter", {1.2, enter}}, {"leave", {1.2, leave}},
    };
}
