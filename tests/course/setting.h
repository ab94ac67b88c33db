#pragma once

#include <cstdlib>

// The number in that environment variable, where it is set.
inline long setting(const char* variable, long usual) {
    const char* text = std::getenv(variable);
    return text ? std::atol(text) : usual;
}
