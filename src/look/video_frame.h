#pragma once

#include <vector>

#include "module/layout.h"

// The plate of a full skin round `picture`, with an empty bar below it. Nothing on it takes the pointer.
Placement videoFrame(const Box& picture);

// The two pieces of that frame that lie over the picture and round its upper corners. They cost less than a mask.
std::vector<Shape> videoFrameCorners(const Box& picture);
