#pragma once

#include <string_view>

#include "boards/names.h"

// The classes that load a lesson's practice or greeting modules, in the order of its pages. Empty where it has none.
Names practiceLoaderClasses(std::string_view module);
