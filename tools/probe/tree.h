#pragma once

#include <nlohmann/json.hpp>

#include "runtime/instance.h"

using Json = nlohmann::ordered_json;

// The node of an instance, with those of all that its present look shows.
Json nodeOf(const Instance& instance);
