#pragma once

#include <string>
#include <vector>

#include "driver/image.h"

// The stage at one moment of a page.
struct Shot {
    enum class Moment {
        Key,      // always worth showing
        Passing,  // in the middle of an animation
        Rest,     // all has come to rest, at first or after an action
    };

    Moment moment = Moment::Key;
    std::string label;
    Image picture;
    Image sketch;  // what shots are compared by
};

bool looksAlike(const Image& sketch, const Image& other);

// Of all the shots of a page, in order, those that tell something: the key ones, a few passing ones, the last, and
// states that the last no longer shows.
std::vector<Shot> worthShowing(std::vector<Shot> shots);
