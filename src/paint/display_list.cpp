/*
 * Turns the marks of a frame into a flat list of items and works out which boxes differ from the
 * frame before. Each update makes the last list the previous one, builds a new list while looking
 * up earlier items by id, and then compares the two. Artworks, sprites and ink carry over from the
 * earlier item where they still fit. Damage comes from two sides: new segments report theirs while
 * the list is built, and all other changes come out of the comparison.
 */
#include "paint/display_list.h"

#include <utility>

#include "paint/shapes.h"

namespace {

// Each layer may take a bitmap of the canvas's size. What lies deeper is left out.
constexpr int deepestLayer = 10;
// At this alpha even a full 255 adds less than half a step, 255 / 512 = 0.498.
constexpr double faintest = 1.0 / 512;

bool isGrowthOf(const Item& item, const Item& before) {
    const auto *strokes = item.as<Mark::Strokes>(), *old = before.as<Mark::Strokes>();
    // The ink already laid down holds only for the same matrix and window, and a drawing that has
    // lost segments cannot be continued. An equal count passes as growth by nothing.
    return strokes && old && strokes->drawing == old->drawing && strokes->count >= old->count &&
           item.matrix == before.matrix && item.window == before.window;
}

// Leaves aside what is found otherwise: changes inside a layer, and the new segments of a drawing.
bool looksTheSame(const Item& item, const Item& before) {
    if (item.layer != before.layer || item.mark.alpha != before.mark.alpha) return false;
    const auto *layer = item.as<Mark::Layer>(), *old = before.as<Mark::Layer>();
    // A layer's matrix moves its mask and nothing else, so without a mask it makes no difference.
    if (layer && old) return layer->mask == old->mask && (!layer->mask || item.matrix == before.matrix);
    return item.mark == before.mark || isGrowthOf(item, before);
}

}  // namespace

Damage DisplayList::update(const Marks& marks, const Matrix& view, const PixelBox& window) {
    // The last update left `previous` empty, so the new list starts empty too.
    std::swap(current, previous);
    // The places must be known before addAll, which looks up the earlier form of each mark.
    for (std::size_t place = 0; place < previous.size(); ++place) previousPlaces[previous[place].mark.id] = place;
    addAll(marks, {.view = view, .window = window});
    compare();
    // Held any longer, a video that has left the stage would go on sounding.
    previous.clear();
    previousPlaces.clear();
    // Hands over the damage and leaves none behind for the next update.
    return std::exchange(damage, {});
}

void DisplayList::clear() {
    // The next update then finds nothing to compare with, and reports all its items as damage.
    current.clear();
}

PixelBox DisplayList::addAll(std::span<const Mark> marks, const Level& level) {
    PixelBox reach;
    while (!marks.empty()) {
        const Mark& mark = marks.front();
        const auto* layer = std::get_if<Mark::Layer>(&mark.content);
        // The count is held between zero and the marks that follow: a layer that claims 5 with 2
        // left gets 2.
        const std::size_t count = layer ? std::min<std::size_t>(std::max(layer->count, 0), marks.size() - 1) : 0;
        if (mark.alpha > faintest) {
            // Kept as an index, since a reference into `current` would not survive the growth of
            // the vector.
            const std::size_t place = current.size();
            Item item{.mark = mark, .matrix = level.view * mark.matrix, .window = level.window, .layer = level.layer};
            if (layer)
                addLayer(std::move(item), marks.subspan(1, count), level);
            else
                addLeaf(std::move(item));
            reach = reach.united(current[place].reach);
        }
        // Passes over a layer's contents as well, so a layer too faint to see takes them along.
        marks = marks.subspan(1 + count);
    }
    return reach;
}

void DisplayList::addLayer(Item item, std::span<const Mark> inside, const Level& level) {
    // Marks inside get the outer view, not the layer's matrix.
    Level inner{.view = level.view, .window = level.window, .layer = item.mark.id, .depth = level.depth + 1};
    if (const auto& mask = item.as<Mark::Layer>()->mask)
        inner.window = inner.window.intersected(PixelBox::touchedBy(reachOf(*mask, item.matrix)));
    const std::size_t place = current.size();
    // The layer goes in before its contents, as the painter expects, and its reach and count are
    // filled in afterwards.
    current.push_back(std::move(item));
    if (inner.depth > deepestLayer) return;
    const PixelBox reach = addAll(inside, inner);
    current[place].reach = reach;
    // Counts descendants at all depths: a layer at place 4 in a list grown to 8 holds 3.
    current[place].inside = current.size() - place - 1;
}

void DisplayList::placeArtwork(Item& item, const auto& content, const Item* before) {
    const bool known = before && before->mark.content == item.mark.content;
    // Unchanged content keeps its description, which saves hashing the source again.
    item.artwork = known ? before->artwork : artworks.describe(content);
    // The first matrix stays with the mark's id for as long as it is shown, even if the content
    // changes.
    item.firstMatrix = before ? before->firstMatrix : item.matrix;
    item.sprite = Sprite::choose(item.artwork.bounds, item.matrix, item.firstMatrix, item.window);
    item.reach = item.sprite.reach();
    // A large picture on the move would push every other bitmap out of the cache.
    const bool passing = known && before->sprite.exact && before->matrix != before->firstMatrix;
    // The old bitmap goes only if the new item needs a different one. The one made at the first
    // matrix is spared.
    if (passing && item.sprite.exact && item.sprite.toBitmap != before->sprite.toBitmap)
        sprites.drop(Sprites::keyOf(before->artwork, before->sprite));
}

void DisplayList::placeStrokes(Item& item, const Item* before) {
    item.ink = before && isGrowthOf(item, *before) ? before->ink : std::make_shared<Ink>(item.matrix, item.window);
    // The comparison passes over a drawing that has merely grown, so the damage of its new
    // segments is added here.
    damage.add(item.ink->catchUp(*item.as<Mark::Strokes>()));
    item.reach = item.ink->reach();
}

void DisplayList::addLeaf(Item item) {
    const Item* before = earlier(item.mark.id);
    if (const auto* picture = item.as<std::shared_ptr<const Picture>>())
        placeArtwork(item, **picture, before);
    else if (const auto* text = item.as<std::shared_ptr<const Text>>())
        placeArtwork(item, **text, before);
    else if (const auto* shape = item.as<std::shared_ptr<const Shape>>())
        item.reach = PixelBox::touchedBy(reachOf(**shape, item.matrix));
    else if (const auto* movie = item.as<Mark::MoviePicture>())
        item.reach = isPaintable(item.matrix) ? PixelBox::nearest(item.matrix(movie->box)) : PixelBox{};
    else
        placeStrokes(item, before);
    // The window is already narrowed by the masks of the layers around, so nothing beyond them
    // counts as reached.
    item.reach = item.reach.intersected(item.window);
    current.push_back(std::move(item));
}

const Item* DisplayList::earlier(std::uint64_t id) const {
    const auto found = previousPlaces.find(id);
    // The pointer leads into `previous` and holds until update clears it.
    return found == previousPlaces.end() ? nullptr : &previous[found->second];
}

void DisplayList::compare() {
    std::vector<bool> kept(previous.size());
    // The items that are kept keep their order, so one that has risen above others is repainted.
    std::size_t lowest = 0;
    for (const Item& item : current) {
        const Item* before = earlier(item.mark.id);
        const std::size_t place = before ? before - previous.data() : 0;
        // If A, B, C becomes B, C, A, then B and C are kept and `lowest` is 3; A, at place 0,
        // fails the test and is repainted.
        if (before && place >= lowest && looksTheSame(item, *before)) {
            kept[place] = true;
            lowest = place + 1;
        } else {
            damage.add(item.reach);
        }
    }
    // Items that moved, changed or vanished leave their old reach to be repainted; the loop above
    // added the new one.
    for (std::size_t place = 0; place < previous.size(); ++place)
        if (!kept[place]) damage.add(previous[place].reach);
}
