#pragma once

#include "paint/cairo_tools.h"

// The box in pixels that a path, stroked so wide, stays within. It is empty where cairo could not draw it.
Box reachOf(const Path& path, const Matrix& matrix, double strokeWidth = 0);
Box reachOf(const Shape& shape, const Matrix& matrix);

// Adds to the context's path.
void trace(cairo_t* cairo, const Path& path);
// With the first part, `drawn`, of its stroke.
void paintShape(cairo_t* cairo, const Shape& shape, const Matrix& matrix, double alpha = 1, double drawn = 1);
