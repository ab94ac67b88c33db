#pragma once

#include "module/layout.h"

// The ring that points something out: round a box that is about as wide as high, else along it.
Placement ringRound(const Box& box, double thickness);
