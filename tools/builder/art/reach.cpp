#include "art/reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

double lengthOf(Point way) {
    return std::hypot(way.x, way.y);
}

// The turn that makes a hanging limb point this way.
double turnOf(Point way) {
    return std::atan2(-way.x, way.y) * degreesPerRadian;
}

// The same turn, within half a circle of `middle`.
double near(double middle, double turn) {
    return middle + std::remainder(turn - middle, 360);
}

// Of the two places for the elbow, the one that lies further `towards`. All is seen from the shoulder.
Point elbowFor(Point target, double upperArm, double lowerArm, Point towards) {
    const double distance = lengthOf(target);
    const double along = std::clamp((distance * distance + upperArm * upperArm - lowerArm * lowerArm) / (2 * distance),
                                    -upperArm, upperArm);
    const Point ahead = target * (1 / distance), aside{-ahead.y, ahead.x};
    const double across = std::sqrt(upperArm * upperArm - along * along);
    return ahead * along + aside * std::copysign(across, aside.x * towards.x + aside.y * towards.y);
}

}  // namespace

void bendArm(const Skeleton& skeleton, Stance& stance, const std::string& side, const Reach& reach) {
    const std::string shoulder = "arm-" + side;
    Pose &arm = stance.joints.at(shoulder), &forearm = stance.joints.at("forearm-" + side);
    arm.turn = forearm.turn = 0;
    const Matrix toShoulder = skeleton.matrixOf(stance, shoulder).inverse().value();
    const Point target = toShoulder(skeleton.boxOf(stance, reach.to).centre() + reach.by);
    const Point upperArm{forearm.x, forearm.y};
    const Point lowerArm = toShoulder(skeleton.boxOf(stance, reach.with).centre()) - upperArm;

    const Point elbow = elbowFor(target, lengthOf(upperArm), lengthOf(lowerArm), reach.elbow);
    // An arm is raised on its own side of the body, never across the face.
    arm.turn = near(side == "left" ? 60 : -60, turnOf(elbow));
    forearm.turn = near(0, turnOf(target - elbow) - turnOf(lowerArm) - arm.turn);
}
