#pragma once

#include "module/layout.h"

// Small steps of drawing, for scenes and layouts alike.

Placement filled(Path path, Colour colour);
Placement stroked(Path path, Colour colour, double width, std::vector<double> dashes = {});
Placement plate(const Box& box, double radius, Colour colour);
// A border that lies inside the box.
Placement border(const Box& box, double radius, Colour colour, double width);

Placement moved(Placement placement, Point to, double scale = 1);
Placement masked(std::vector<Placement> children, Path mask);
// There only on these frames of its timeline.
Placement during(Placement placement, int first, int last = Placement::toTheEnd);
Placement shownIn(Placement placement, Looks looks);

// What it covers in its parent at `frame`, less what is wholly faded out.
Box boundsOf(const Placement& placement, double frame = 1);
