/*
 * Collects the settings of one or more poses and works them out into a stance. add() sorts a
 * setting into joint shifts, named choices or reaches, replacing earlier ones for the same part.
 * Nothing is computed until stance(), which applies the shifts to the rest stance, brings the body
 * to the ground and bends the reaching arms last. Settings for both sides are written for the
 * right one and mirrored for the left.
 */
#include "art/recipe.h"

#include <algorithm>
#include <limits>

#include "base/words.h"

namespace {

const std::string sides[] = {"left", "right"};
// The spots on which a puppet may rest.
const std::string supports[] = {"sole-left", "sole-right", "knee-left", "knee-right", "seat"};

Point mirroredIf(bool mirrored, Point point) {
    return {mirrored ? -point.x : point.x, point.y};
}

// The spot of this side where there is one on each.
std::string spotOn(const std::string& side, const Entry& spot, const Skeleton& skeleton) {
    // For the left side "knee" gives "knee-left" if the skeleton has it, while a spot without
    // sides, such as "nose", is found under its plain name.
    for (const std::string& name : {spot.text() + "-" + side, spot.text()})
        if (skeleton.spots.contains(name)) return name;
    spot.fail(unknown("spot", spot.text(), keysOf(skeleton.spots)));
}

Point elbowDirection(const Entry& elbow, const std::string& side) {
    // The left side lies towards negative x. As "out" and "in" follow the side, the direction must
    // not be mirrored again.
    const double out = side == "left" ? -1 : 1;
    const std::map<std::string, Point> directions{
        {"down", {0, 1}}, {"up", {0, -1}}, {"out", {out, 0}}, {"in", {-out, 0}}};
    const std::string name = elbow.text("down");
    if (!directions.contains(name)) elbow.fail(unknown("direction", name, keysOf(directions)));
    return directions.at(name);
}

// Since y grows downwards, the lowest point has the greatest y. A skeleton with none of the
// supports gives the same extreme value for any stance, and the difference taken in stance() is
// then 0.
double lowestPoint(const Skeleton& skeleton, const Stance& stance) {
    double lowest = std::numeric_limits<double>::lowest();
    for (const std::string& spot : supports)
        if (skeleton.spots.contains(spot)) lowest = std::max(lowest, skeleton.boxOf(stance, spot).bottom());
    return lowest;
}

}  // namespace

void Recipe::add(const Entry& setting, const Skeleton& skeleton) {
    const std::string& key = setting.key();
    const bool both = key == "arms" || key == "legs";
    for (const std::string& side : sides) {
        // A key for one side, such as "left-arm", is taken as written; only "arms" and "legs" are
        // mirrored.
        const bool mirrored = both && side == "left";
        if (key == "arms" || key == side + "-arm") addArm(setting, side, mirrored, skeleton);
        if (key == "legs" || key == side + "-leg") addLeg(setting, side, mirrored, skeleton);
    }
    if (!both && !key.ends_with("-arm") && !key.ends_with("-leg")) addPart(key, setting, false, skeleton);
}

void Recipe::addArm(const Entry& arm, const std::string& side, bool mirrored, const Skeleton& skeleton) {
    const std::vector<std::string> parts{"arm-" + side, "forearm-" + side, "hand-" + side, "fingers-" + side};
    // A plain list of turns has to cancel an earlier reach, which would otherwise bend the arm
    // again at the end.
    reaches.erase(side);
    if (!arm.isMap()) return addLimb(arm, parts, mirrored, skeleton);

    arm.allowOnly({"hand", "finger", "by", "elbow", "shoulder", "wrist", "fingers"});
    const auto offset = [&](const char* key) { return mirroredIf(mirrored, arm[key] ? arm[key].point() : Point{}); };
    reaches[side] = {.with = (arm["finger"] ? "fingertip-" : "hand-") + side,
                     .to = spotOn(side, arm["finger"] ? arm["finger"] : arm.require("hand"), skeleton),
                     .by = offset("by"),
                     .elbow = elbowDirection(arm["elbow"], side)};
    // The shoulder gets no turn here, as bendArm() works out the turns of both shoulder and elbow.
    shifts[parts[0]] = {.by = offset("shoulder")};
    shifts[parts[2]] = {.turn = arm["wrist"].number(0) * (mirrored ? -1 : 1)};
    choices[parts[3]] = arm["finger"] ? "point" : "open";
    // Comes after the default of a pointing or open hand, so that it can overrule it.
    if (arm["fingers"]) addPart(parts[3], arm["fingers"], mirrored, skeleton);
}

void Recipe::addLeg(const Entry& leg, const std::string& side, bool mirrored, const Skeleton& skeleton) {
    addLimb(leg, {"thigh-" + side, "shin-" + side, "foot-" + side, "sole-" + side}, mirrored, skeleton);
}

void Recipe::addLimb(const Entry& limb, const std::vector<std::string>& parts, bool mirrored,
                     const Skeleton& skeleton) {
    const std::vector<Entry> values = limb.items();
    if (values.size() > parts.size()) limb.fail("a limb has only " + joined(parts));
    for (std::size_t at = 0; at < parts.size(); ++at) {
        // A part without a value goes back to rest: [30] turns the first part and clears what
        // earlier poses did to the others.
        shifts.erase(parts[at]);
        choices.erase(parts[at]);
        if (at < values.size()) addPart(parts[at], values[at], mirrored, skeleton);
    }
}

void Recipe::addPart(const std::string& part, const Entry& value, bool mirrored, const Skeleton& skeleton) {
    // Options come before joints, so the last value of an arm's list can name a choice for the
    // fingers where the others are turns.
    if (const auto options = skeleton.options.find(part); options != skeleton.options.end()) {
        const auto& known = options->second;
        if (!known.contains(value.text())) value.fail(unknown(part, value.text(), {known.begin(), known.end()}));
        choices[part] = value.text();
        return;
    }
    if (!skeleton.joints.contains(part)) value.fail(unknown("joint or choice", part, keysOf(skeleton.joints)));
    const std::vector<Entry> numbers = value.items();
    if (numbers.size() != 1 && numbers.size() != 3) value.fail("write a turn, or [turn, x, y]");
    const Point by = numbers.size() == 3 ? Point{numbers[1].number(), numbers[2].number()} : Point{};
    // Mirrored, [30, 5, -2] becomes a turn of -30 and a move of -5, -2: sideways values change
    // sign, heights do not.
    shifts[part] = {.turn = numbers[0].number() * (mirrored ? -1 : 1), .by = mirroredIf(mirrored, by)};
}

Stance Recipe::stance(const Skeleton& skeleton) const {
    Stance stance = skeleton.rest;
    for (const auto& [choice, option] : choices) stance.choices[choice] = option;
    for (const auto& [joint, shift] : shifts) {
        Pose& pose = stance.joints.at(joint);
        // The turn replaces that of the rest stance, while the move is added to the rest position.
        pose.turn = shift.turn;
        pose.x += shift.by.x;
        pose.y += shift.by.y;
    }
    const double offTheGround = shifts.contains("body") ? shifts.at("body").by.y : 0;
    // If bent legs lift the lowest support from 0 to -20, the body goes down by 20. The body's own
    // move is already in the measured stance and gets cancelled with the rest, so it is added once
    // more: a move of -30 leaves the lowest point at -30.
    stance.joints.at("body").y += lowestPoint(skeleton, skeleton.rest) - lowestPoint(skeleton, stance) + offTheGround;
    // Reaches need the other joints in place, since they measure spots in this stance. The left
    // arm comes first in the map, so the right hand can reach for a spot on the left one where it
    // ends up.
    for (const auto& [side, reach] : reaches) bendArm(skeleton, stance, side, reach);
    return stance;
}
