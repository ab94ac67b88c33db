#pragma once

#include <map>
#include <set>
#include <string>

#include "module/motion.h"

// How a puppet stands at one moment.
struct Stance {
    // Each in its parent's coordinates, but for the turn of a grip, which is from upright.
    std::map<std::string, Pose> joints;
    // The option shown of each choice.
    std::map<std::string, std::string> choices;
};

// The option that every choice has, and that shows nothing.
inline const std::string noOption = "none";

// What there is to move and to choose in a puppet, and where the parts of its body are.
struct Skeleton {
    struct Joint {
        std::string parent;  // empty at the top
        bool grip = false;   // it does not turn with its parent
    };
    // An oval that moves with a joint.
    struct Spot {
        std::string joint;
        Box box;
    };

    std::map<std::string, Joint> joints;
    std::map<std::string, std::set<std::string>> options;  // of each choice
    std::map<std::string, Spot> spots;
    Stance rest;

    // By how much its parents turn a grip; 0 for any other joint.
    double turnUndone(const Stance& stance, const std::string& joint) const;
    Pose poseInParent(const Stance& stance, const std::string& joint) const;
    // From the joint's coordinates to the figure's.
    Matrix matrixOf(const Stance& stance, const std::string& joint) const;
    // In the figure's coordinates. Throws a ContentError for an unknown spot.
    Box boxOf(const Stance& stance, const std::string& spot) const;
};
