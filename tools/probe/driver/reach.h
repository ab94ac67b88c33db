#pragma once

#include <optional>

#include "runtime/instance.h"

// A stage point at which a press reaches the instance, whether or not it has handlers yet, as near as can be to the
// middle of where one does. Empty where it is hidden, covered or off the stage.
std::optional<Point> reachablePoint(const Instance& instance);
