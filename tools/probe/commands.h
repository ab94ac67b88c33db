#pragma once

#include <string>

#include "driver/driver.h"

// Carries out one command line and gives its answer, which is one line of JSON.
std::string answer(Driver& course, const std::string& line);
