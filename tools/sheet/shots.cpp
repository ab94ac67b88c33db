/*
 * Picks from a page's shots the few to show. Indices are gathered in one ordered set, by moment
 * and by comparing sketches, so a shot chosen twice appears once and the order of the page is
 * kept. Sketches serve for choosing, while the full pictures are compared only at the end to drop
 * repeats.
 */
#include "shots.h"

#include <algorithm>
#include <set>

namespace {

using Indices = std::vector<std::size_t>;

constexpr std::size_t mostPassing = 3, mostVanished = 7, fewestSteps = 4;
// In pixels of a sketch.
constexpr int noticeable = 40;

// Whether much of what changed from `before` to `after` has changed again by the end.
bool vanishes(const Image& before, const Image& after, const Image& end) {
    int changed = 0, changedAgain = 0;
    for (std::size_t index = 0; index < after.pixels.size(); ++index) {
        if (after.pixels[index] == before.pixels[index]) continue;
        ++changed;
        changedAgain += after.pixels[index] != end.pixels[index];
    }
    // Both must hold: of 100 changed pixels, 41 changed again are enough; of 150, 50 are not,
    // being just a third.
    return changedAgain > noticeable && changedAgain * 3 > changed;
}

Indices indicesOf(const std::vector<Shot>& shots, Shot::Moment moment) {
    Indices indices;
    for (std::size_t index = 0; index < shots.size(); ++index)
        if (shots[index].moment == moment) indices.push_back(index);
    return indices;
}

void takeEvenly(const Indices& from, std::size_t most, std::set<std::size_t>& taken) {
    const std::size_t count = std::min(most, from.size());
    // Takes the middle of each of count equal parts: 3 of 10 gives places 1, 5 and 8. When most is
    // at least the size, every index is taken; an empty list gives none.
    for (std::size_t step = 0; step < count; ++step) taken.insert(from[(2 * step + 1) * from.size() / (2 * count)]);
}

void takeRests(const std::vector<Shot>& shots, std::set<std::size_t>& taken) {
    Indices states, vanished;
    const Image* before = &shots.front().sketch;
    for (const std::size_t index : indicesOf(shots, Shot::Moment::Rest)) {
        const Image& after = shots[index].sketch;
        // Compares with the last state kept, not with the shot before, so small changes add up
        // until they are noticed.
        if (looksAlike(*before, after)) continue;
        states.push_back(index);
        if (vanishes(*before, after, shots.back().sketch)) vanished.push_back(index);
        before = &after;
    }
    takeEvenly(vanished, mostVanished, taken);
    // With few vanished states, a long page still gets one from its middle: of four states, the
    // third.
    if (vanished.size() < 2 && states.size() >= fewestSteps) takeEvenly(states, 1, taken);
    if (!states.empty()) taken.insert(states.back());
}

}  // namespace

// Both sketches must have the same size, as pixels are compared by index.
bool looksAlike(const Image& sketch, const Image& other) {
    int different = 0;
    for (std::size_t index = 0; index < sketch.pixels.size(); ++index)
        different += sketch.pixels[index] != other.pixels[index];
    return different <= noticeable;
}

std::vector<Shot> worthShowing(std::vector<Shot> shots) {
    std::set<std::size_t> taken;
    takeEvenly(indicesOf(shots, Shot::Moment::Key), shots.size(), taken);
    takeEvenly(indicesOf(shots, Shot::Moment::Passing), mostPassing, taken);
    takeRests(shots, taken);
    std::vector<Shot> shown;
    // Each index comes once, so moving its shot out is sound. Only neighbours with equal pictures
    // are merged.
    for (const std::size_t index : taken)
        if (shown.empty() || shots[index].picture.pixels != shown.back().picture.pixels)
            shown.push_back(std::move(shots[index]));
    return shown;
}
