#pragma once

#include <stdexcept>

// Why something from a module file is not safe to play or to paint.
struct Flaw : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void demand(bool holds, const char* flawOtherwise) {
    if (!holds) throw Flaw(flawOtherwise);
}
