#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "paint/damage.h"
#include "paint/ink.h"
#include "paint/sprites.h"

// A mark as it lies on the canvas.
struct Item {
    Mark mark;
    Matrix matrix, firstMatrix;  // to the canvas: now, and when the mark appeared
    PixelBox window;             // what the masks above it leave of the canvas
    PixelBox reach;              // within the window; it paints nothing outside this
    std::optional<std::uint64_t> layer;
    std::size_t inside = 0;  // how many of the following items it holds

    Artwork artwork;  // of a picture or a text
    Sprite sprite;
    std::shared_ptr<Ink> ink;  // of strokes

    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&mark.content);
    }
};

// The marks that are on the canvas, bottom first.
class DisplayList {
public:
    DisplayList(Artworks& artworks, Sprites& sprites) : artworks{artworks}, sprites{sprites} {}

    // Takes these marks in place of the last, and says where that shows. Another view or window needs clear() first.
    Damage update(const Marks& marks, const Matrix& view, const PixelBox& window);
    void clear();

    std::span<const Item> items() const { return current; }

private:
    // Where the marks of one layer go.
    struct Level {
        Matrix view;
        PixelBox window;
        std::optional<std::uint64_t> layer;
        int depth = 0;
    };

    PixelBox addAll(std::span<const Mark> marks, const Level& level);
    void addLayer(Item item, std::span<const Mark> inside, const Level& level);
    void addLeaf(Item item);
    void placeArtwork(Item& item, const auto& content, const Item* before);
    void placeStrokes(Item& item, const Item* before);
    const Item* earlier(std::uint64_t id) const;
    void compare();

    Artworks& artworks;
    Sprites& sprites;
    std::vector<Item> current, previous;
    std::unordered_map<std::uint64_t, std::size_t> previousPlaces;
    Damage damage;
};
