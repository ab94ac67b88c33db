#include "base/words.h"
#include "scene/drawing.h"
#include "scene/grid.h"
#include "scene/thing_kinds.h"

namespace {

constexpr int mostMembers = 100;

// The members of a counted group, each with its own number for $n.
std::vector<Entry> counted(const Entry& thing) {
    const double count = thing["count"].number();
    if (count < 1 || count > mostMembers) thing.fail("give a count from 1 to " + printed(mostMembers));
    std::vector<Entry> members;
    for (int index = 0; index < count; ++index) {
        const Entry number = thing.wordHere(printed(thing["from"].number(1) + index));
        members.push_back(thing.require("of").filledIn({{"n", number}}));
    }
    return members;
}

// The largest cell of a member's proportions that this grid has room for.
Point cellOf(const Grid& grid, const Box& area, double aspect) {
    const Point largest = grid.largestCell(area);
    const double height = std::min(largest.y, largest.x / aspect);
    return {height * aspect, height};
}

// Up to ten lie in the rows that show them largest, and more in rows of ten.
Grid gridFor(const Entry& thing, int count, const Box& area, double aspect) {
    Grid grid{.count = count, .gap = thing["gap"].number(std::clamp(area.width / 40, 4.0, 24.0))};
    if (thing["columns"] || count > 10) {
        grid.columns = std::clamp(static_cast<int>(thing["columns"].number(10)), 1, count);
        grid.centresLastRow = false;
        if (grid.columns >= 10) grid.gap = thing["gap"].number(grid.gap / 2);
        return grid;
    }
    for (Grid wider = grid; wider.columns <= count; ++wider.columns)
        if (cellOf(wider, area, aspect).y > cellOf(grid, area, aspect).y + 0.5) grid = wider;
    return grid;
}

Depiction arranged(const Studio& studio, const Entry& thing, const std::vector<Entry>& members,
                   std::optional<Point> size) {
    if (!size) thing.fail("give this group a \"box\" or a \"size\" to fill");
    if (members.empty()) thing.fail("list what lies in this grid");
    const Box area = Box::around({}, size->x, size->y);
    const Box sample = boundsOf(makeThing(studio, members.front()));
    const double aspect = sample.empty() ? 1 : sample.width / sample.height;
    const Grid grid = gridFor(thing, static_cast<int>(members.size()), area, aspect);

    // Spare room goes between the members, but not so much that they cease to be one group.
    const Point largest = grid.largestCell(area), snug = cellOf(grid, area, aspect);
    const Point cell = thing["grid"] ? largest : Point{std::min(largest.x, snug.x * 1.3), snug.y};
    if (cell.x <= 0 || cell.y <= 0) thing.fail("this group has no room for its members; make it larger");

    Placement group = grouped({});
    auto& placed = group.group()->children;
    for (const Box& room : grid.cells(area, cell)) {
        Placement member = makeThing(studio, members[placed.size()], {.room = room});
        placed.push_back(asThing(std::move(member), std::to_string(placed.size() + 1)));
    }
    return {.content = std::move(group), .sized = true};
}

}  // namespace

Depiction drawCount(const Studio& studio, const Entry& thing, std::optional<Point> size, const Setting&) {
    return arranged(studio, thing, counted(thing), size);
}

Depiction drawGrid(const Studio& studio, const Entry& thing, std::optional<Point> size, const Setting&) {
    std::vector<Entry> members;
    for (const Entry& item : thing["grid"].items()) {
        // "3 red rose" stands for three members.
        const Entry spelled = spelledOut(studio, item);
        for (const Entry& member : item.isWord() && spelled["count"] ? counted(spelled) : std::vector{item})
            members.push_back(member);
    }
    return arranged(studio, thing, members, size);
}
