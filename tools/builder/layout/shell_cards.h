#pragma once

#include "layout/workshop.h"

// The cards that lead into the course, as buttons without names, each on its place on the stage. The studio has the
// theme of their unit.

Placement unitTile(const Studio& studio, int unit, const Entry& picture);
Placement lessonCard(const Studio& studio, int part, const Workshop::Heading& lesson);
