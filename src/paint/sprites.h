#pragma once

#include <array>

#include "paint/artworks.h"

// Which bitmap of an artwork is painted, and where.
struct Sprite {
    Matrix toBitmap;  // from the artwork's coordinates
    int width = 0, height = 0;
    Matrix toCanvas;    // from the bitmap's pixels
    bool exact = true;  // its pixels are the canvas's

    // An artwork that lies where it first appeared, or whole pixels from there, is rendered for just that place, as is
    // a large one anywhere. Any other is resampled from a bitmap about twice as fine, which serves for all nearby
    // scales and every turn. That is as sharp as rendering it anew, so it does not matter whether it will move on.
    // `matrix` and `first` map to the canvas; `window` is the part of the canvas in which it can show.
    static Sprite choose(const Box& bounds, const Matrix& matrix, const Matrix& first, const PixelBox& window);

    PixelBox reach() const;
};

// The bitmaps of recent sprites, within a bound on their memory.
class Sprites {
public:
    struct Key {
        std::uint64_t fingerprint = 0;
        int width = 0, height = 0;
        std::array<double, 6> matrix{};

        auto operator<=>(const Key&) const = default;
    };
    static Key keyOf(const Artwork& artwork, const Sprite& sprite);

    explicit Sprites(Artworks& artworks) : artworks{artworks} {}

    // The bound grows with very large canvases, so that a backdrop never fills it.
    void fitCanvas(const PixelBox& canvas);

    void paint(cairo_t* cairo, const Artwork& artwork, const Sprite& sprite, double alpha);
    // Whether nothing shows through it anywhere.
    bool isOpaque(const Artwork& artwork, const Sprite& sprite);

    void drop(const Key& key) { bitmaps.drop(key); }
    void keepOnly(const std::set<Key>& keys) { bitmaps.keepOnly(keys); }

private:
    struct Bitmap {
        Surface surface;
        bool opaque = false;
    };

    const Bitmap& bitmapOf(const Artwork& artwork, const Sprite& sprite);

    Artworks& artworks;
    Recent<Key, Bitmap> bitmaps{0};
};
