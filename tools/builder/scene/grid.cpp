/*
 * Sizes and places equal cells in rows around the centre of an area.
 */
#include "scene/grid.h"

Point Grid::largestCell(const Box& area) const {
    // One extra gap makes each cell count as cell plus gap.
    return {(area.width + gap) / columns - gap, (area.height + gap) / rows() - gap};
}

std::vector<Box> Grid::cells(const Box& area, Point cell) const {
    std::vector<Box> boxes;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns, column = index % columns;
        // Five cells in three columns leave two, which stand half a step either side of the
        // centre.
        const int inRow = std::min(columns, centresLastRow ? count - row * columns : count);
        const Point offset{(column - (inRow - 1) / 2.0) * (cell.x + gap), (row - (rows() - 1) / 2.0) * (cell.y + gap)};
        boxes.push_back(Box::around(area.centre() + offset, cell.x, cell.y));
    }
    return boxes;
}
