#include "driver/reach.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "runtime/stage.h"

namespace {

using Reaches = std::function<bool(Point)>;

// The middles of the cells of a grid over `area`, with up to `cells` a side and none much smaller than a pixel.
std::vector<Point> gridOver(const Box& area, int cells) {
    const auto fitting = [cells](double side) { return static_cast<int>(std::min<double>(cells, std::ceil(side))); };
    const int columns = fitting(area.width), rows = fitting(area.height);
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.push_back(
                {area.x + area.width * (column + 0.5) / columns, area.y + area.height * (row + 0.5) / rows});
    return points;
}

// Points along every stroke inside an instance, which may be too thin for any grid.
void addStrokes(const Instance& instance, std::vector<Point>& points) {
    constexpr int steps = 64;
    if (const Shape* shape = instance.placement().as<Shape>(); shape && shape->stroke) {
        const Matrix toStage = instance.toStage();
        for (int step = 0; step <= steps; ++step) points.push_back(toStage(shape->path.pointAt(1.0 * step / steps)));
    }
    for (const auto& child : instance.children()) addStrokes(*child, points);
}

std::optional<Point> middlemost(std::vector<Point> points, const Reaches& reaches) {
    std::erase_if(points, std::not_fn(reaches));
    if (points.empty()) return {};
    const Point middle = std::accumulate(points.begin(), points.end(), Point{}) * (1.0 / points.size());
    return std::ranges::min(points, {},
                            [middle](Point each) { return std::hypot(each.x - middle.x, each.y - middle.y); });
}

std::optional<Point> search(const Instance& instance, const Box& area, const Reaches& reaches) {
    if (reaches(area.centre())) return area.centre();
    if (const auto found = middlemost(gridOver(area, 15), reaches)) return found;
    std::vector<Point> strokes;
    addStrokes(instance, strokes);
    if (const auto found = middlemost(std::move(strokes), reaches)) return found;
    return middlemost(gridOver(area, 160), reaches);
}

}  // namespace

std::optional<Point> reachablePoint(const Instance& instance) {
    const Box area = instance.stageBox().intersected(stageArea);
    if (!instance.showing() || area.empty()) return {};
    const auto targetAt = [&instance](Point point) { return instance.stage().targetAt(point, &instance); };

    // A target is best pressed where none of the targets inside it takes the press.
    if (instance.isTarget())
        if (const auto found = search(instance, area, [&](Point point) { return targetAt(point) == &instance; }))
            return found;
    return search(instance, area, [&](Point point) {
        const Instance* target = targetAt(point);
        return target && target->within(instance);
    });
}
