#pragma once

#include <string>

#include "art/skeleton.h"

// Where a hand is wanted. The same reach suits arms of any length.
struct Reach {
    std::string with;  // a spot on the hand
    std::string to;    // a spot elsewhere
    Point by;          // from the middle of that spot
    Point elbow;       // the direction in which the elbow should stick out
};

// Turns the shoulder and the elbow of one side ("left" or "right"); an arm that is too short points the way.
void bendArm(const Skeleton& skeleton, Stance& stance, const std::string& side, const Reach& reach);
