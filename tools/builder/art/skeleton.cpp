/*
 * Works out where joints and spots lie in a stance. A joint's matrix is the product of the poses
 * from the root down to it, and boxOf() carries a spot through that matrix. Joints with a grip
 * cancel the turns above them, so what they hold stays upright.
 */
#include "art/skeleton.h"

#include <cmath>

#include "base/entry.h"
#include "base/words.h"

double Skeleton::turnUndone(const Stance& stance, const std::string& joint) const {
    if (!joints.at(joint).grip) return 0;
    double turn = 0;
    // With an arm at -60 and a forearm at -30 the sum is -90, and taking it away turns the grip by
    // +90, back to upright.
    for (std::string above = joints.at(joint).parent; !above.empty(); above = joints.at(above).parent)
        turn += stance.joints.at(above).turn;
    return turn;
}

Pose Skeleton::poseInParent(const Stance& stance, const std::string& joint) const {
    Pose pose = stance.joints.at(joint);
    pose.turn -= turnUndone(stance, joint);
    return pose;
}

Matrix Skeleton::matrixOf(const Stance& stance, const std::string& joint) const {
    if (joint.empty()) return {};
    return matrixOf(stance, joints.at(joint).parent) * poseInParent(stance, joint).matrix();
}

Box Skeleton::boxOf(const Stance& stance, const std::string& spot) const {
    if (!spots.contains(spot)) throw ContentError(unknown("spot", spot, keysOf(spots)));
    const auto& [joint, box] = spots.at(spot);
    const Matrix matrix = matrixOf(stance, joint);
    // Gives the box around the turned oval, not around a turned rectangle. After a quarter turn,
    // 10 by 4 becomes 4 by 10.
    return Box::around(matrix(box.centre()), std::hypot(matrix.xx * box.width, matrix.xy * box.height),
                       std::hypot(matrix.yx * box.width, matrix.yy * box.height));
}
