#pragma once

#include "layout/workshop.h"

// The course shell's Timeline. `entry` is its file, and `lessons` the heading of each lesson, by module name.
Symbol layOutShell(Workshop& shop, const Entry& entry, const std::map<std::string, Workshop::Heading>& lessons);
