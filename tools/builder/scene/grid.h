#pragma once

#include <vector>

#include "platform/geometry.h"

// Cells of one size in rows, centred in an area.
struct Grid {
    int count = 1, columns = 1;
    double gap = 0;
    bool centresLastRow = true;

    int rows() const { return (count + columns - 1) / columns; }
    // The largest cell that lets them all into the area.
    Point largestCell(const Box& area) const;
    std::vector<Box> cells(const Box& area, Point cell) const;
};
