#pragma once

#include "module/layout.h"
#include "scene/handwriting.h"

// What is drawn to teach strokes.

// The strokes in grey, each with a dotted line along it that begins with a larger dot.
Placement untracedStrokes(const std::vector<Stroke>& strokes);
// A stroke's number and its arrow.
Placement strokeCue(const Stroke& stroke, Colour colour);

// Its point is the origin, and it lies to the right of that.
inline constexpr double pencilLength = 132;
Placement writingPencil();
