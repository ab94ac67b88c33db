#pragma once

#include "module/layout.h"

// What the placements show between two frames, in as few placements and keys as will do, without names, and moved in
// time so that `from` falls on the frame `start`. Each is there only on the frames on which it is seen.
std::vector<Placement> cutOut(const std::vector<Placement>& placements, double from, double to, int start);
