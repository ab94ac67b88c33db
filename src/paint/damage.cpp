#include "paint/damage.h"

#include <algorithm>

namespace {

constexpr std::size_t mostBoxes = 24;
// Painting this many pixels for nothing costs about as much as going through the marks for one more box.
constexpr std::int64_t harmlessWaste = 4096;

}  // namespace

void Damage::add(PixelBox box) {
    if (box.empty()) return;
    const auto waste = [&box](const PixelBox& other) { return box.united(other).area() - box.area() - other.area(); };
    while (!held.empty()) {
        const auto nearest = std::ranges::min_element(held, {}, waste);
        if (waste(*nearest) > harmlessWaste && held.size() < mostBoxes) break;
        box = box.united(*nearest);
        held.erase(nearest);
    }
    held.push_back(box);
}
