/*
 * Turns placements into a flat list of marks, bottom first. open() works out the brush and adds
 * the placement's own art, the caller's `inside` adds what lies within, and close() then fades or
 * masks everything added since open(). Matrix and stroke progress pass down through the brush,
 * while alpha waits for close().
 */
#include "runtime/mark_writer.h"

#include <algorithm>

namespace {

// Kept for layers, so a layer's id differs from those of its owner's other marks.
constexpr std::uint8_t layerPart = 255;

std::uint64_t markId(std::uint64_t owner, std::uint8_t part) {
    // Owner 5 with part 2 gives 5 * 256 + 2 = 1282.
    return owner << 8 | part;
}

// How many marks of the list this one stands for, itself included.
std::size_t span(const Mark& mark) {
    const auto* layer = std::get_if<Mark::Layer>(&mark.content);
    return 1 + (layer ? layer->count : 0);
}

}  // namespace

bool isArriving(const Placement& placement, double age) {
    // Age 0 is the arrival's frame 1. With an end of 10 it is under way until age reaches 9.
    return !placement.arrival.tracks.empty() && 1 + age < placement.arrival.end();
}

void MarkWriter::add(const Brush& brush, Content content, std::uint8_t part) {
    // Stroke progress means nothing to other content, so a fixed 1 keeps it from making their
    // marks differ between lists.
    const double drawn = std::holds_alternative<std::shared_ptr<const Shape>>(content) ? brush.drawn : 1;
    marks.push_back(
        {.id = markId(brush.owner, part), .content = std::move(content), .matrix = brush.matrix, .drawn = drawn});
}

std::optional<MarkWriter::Opened> MarkWriter::open(const Appearance& appearance, const Brush& parentBrush) {
    const auto& [placement, owner, pose, look, age] = appearance;
    if (!isShownIn(placement, look)) return {};

    Opened opened{.brush = {owner, parentBrush.matrix, parentBrush.drawn}, .firstMark = marks.size()};
    const auto apply = [&opened](const Pose& step) {
        opened.brush.matrix = opened.brush.matrix * step.matrix();
        opened.brush.drawn *= std::clamp(step.drawn, 0.0, 1.0);
        opened.alpha *= std::clamp(step.alpha, 0.0, 1.0);
    };
    // The order matters: each step multiplies on the right, so the pose acts on the art first,
    // then the lift, then the arrival, and last the parent's matrix.
    if (isArriving(placement, age)) apply(placement.arrival.at(1 + age));
    if (look == Look::Over) opened.brush.matrix = opened.brush.matrix * placement.overLift;
    if (look == Look::Down) opened.brush.matrix = opened.brush.matrix * placement.downLift;
    apply(pose);
    // Written this way round, the test also turns away an alpha that is not a number.
    if (!(opened.alpha > 0)) return {};

    addArt(opened.brush, placement.content);
    return opened;
}

void MarkWriter::addArt(const Brush& brush, const Placement::Content& content) {
    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&content)) add(brush, *picture);
    if (const auto* text = std::get_if<std::shared_ptr<const Text>>(&content)) add(brush, *text);
    if (const auto* shape = std::get_if<std::shared_ptr<const Shape>>(&content))
        if ((*shape)->fill || (*shape)->stroke) add(brush, *shape);
}

void MarkWriter::close(const Opened& opened, const Placement& placement) {
    const std::size_t count = marks.size() - opened.firstMark;
    const std::shared_ptr<const Path> mask = placement.group() ? placement.group()->mask : nullptr;
    if (count == 0 || (!mask && opened.alpha == 1)) return;

    // A layer is dear to paint, and one mark fades just as well without.
    if (Mark& first = marks[opened.firstMark]; !mask && span(first) == count) {
        // The first mark covers the whole run if it stands alone or is a layer over the rest. A
        // layer of 3 spans 4 marks, so with a count of 4 its alpha is simply multiplied.
        first.alpha *= opened.alpha;
        return;
    }
    // The layer must come directly before the marks it counts. Nested layers are included in that
    // count.
    marks.insert(marks.begin() + opened.firstMark, {.id = markId(opened.brush.owner, layerPart),
                                                    .content = Mark::Layer{static_cast<int>(count), mask},
                                                    .matrix = opened.brush.matrix,
                                                    .alpha = opened.alpha});
}
