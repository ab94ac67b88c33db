#pragma once

#include "module/layout.h"

// The plate of a full skin round `picture`, with an empty bar below it. Nothing on it takes the pointer.
Placement videoFrame(const Box& picture);

// What shows of a picture in that frame: its upper corners are round.
Path videoWindow(const Box& picture);
