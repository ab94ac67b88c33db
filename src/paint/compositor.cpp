/*
 * Repaints one box of the canvas from a flat list of items, in which a layer stands directly
 * before its contents. It looks from the top for an item that hides the rest, starts there, or on
 * white if there is none, and paints upwards. Layers repeat this for their own contents, and go
 * through a group of their own only where a mask or transparency calls for it. Each item is
 * clipped to the part of the box that it reaches.
 */
#include "paint/compositor.h"

#include <cmath>

#include "paint/shapes.h"

namespace {

constexpr Colour white = 0xffffffff, black = 0x000000ff;

// True only where the mask cuts nothing off the box; it may be false even so.
bool holdsAll(const Path& mask, const Matrix& matrix, const PixelBox& box) {
    // If no edge of the mask comes near the box, the box lies wholly inside or wholly outside, and
    // its centre tells which.
    const std::optional<Matrix> back = matrix.inverse();
    if (!back) return false;
    for (const std::vector<Point>& outline : mask.flattened()) {
        for (std::size_t index = 0; index < outline.size(); ++index) {
            // The modulo joins the last point to the first, so an outline counts as closed.
            const Point from = matrix(outline[index]), to = matrix(outline[(index + 1) % outline.size()]);
            const Box edge = Box::around((from + to) * 0.5, std::abs(to.x - from.x), std::abs(to.y - from.y));
            // Growing the edge by a pixel gives body to level and upright edges, whose boxes have
            // no height or width, and keeps clear of soft edges. A slanting edge may fail here
            // without touching the box, which only costs a mask that was not needed.
            if (edge.inset(-1).overlaps(box.box())) return false;
        }
    }
    return mask.contains((*back)(box.box().centre()));
}

// A movie that lies plainly is decoded at its size on the canvas, and copied.
bool liesPlainly(const Item& item, const Mark::MoviePicture& movie) {
    constexpr double longestSide = 8192;
    const Box place = item.matrix(movie.box);
    // Positive scales rule out mirrored movies, which isUpright lets through.
    return isUpright(item.matrix) && item.matrix.xx > 0 && item.matrix.yy > 0 &&
           place.width + place.height < longestSide;
}

void paintMovie(cairo_t* cairo, const Item& item, const Mark::MoviePicture& movie) {
    const bool plainly = liesPlainly(item, movie);
    // A plain movie is placed on whole canvas pixels, with the matrix left at identity; another
    // keeps its own box, and the matrix places it.
    const Box place = plainly ? PixelBox::nearest(item.matrix(movie.box)).box() : movie.box;
    const Matrix matrix = plainly ? Matrix{} : item.matrix;
    const PixelBox size = PixelBox::nearest(plainly ? place : stageArea);
    const Pixels pixels = movie.movie->picture(size.width, size.height);
    if (!pixels.data)
        return paintShape(cairo, {.path = Path::rectangle(place), .fill = black}, matrix, item.mark.alpha);
    // The picture may come in another size than was asked for: one 320 pixels wide in a place of
    // 640 is scaled by 2.
    const Matrix toPlace{place.width / pixels.width, 0, 0, place.height / pixels.height, place.x, place.y};
    const Surface surface = surfaceOn(pixels.data, pixels.width, pixels.height, pixels.stride);
    paintBitmap(cairo, surface.get(), matrix * toPlace, item.mark.alpha);
}

struct Compositor {
    cairo_t* cairo;
    Sprites& sprites;

    bool covers(const Item& item, const PixelBox& box) const {
        // An item hides what is below only if it is solid and reaches over the whole box.
        if (item.mark.alpha < 1 || !item.reach.contains(box)) return false;
        if (const auto* movie = item.as<Mark::MoviePicture>()) return liesPlainly(item, *movie);
        // The artwork's picture is null for texts and for items that are no artworks, so none of
        // these count as a cover.
        return item.artwork.picture && sprites.isOpaque(item.artwork, item.sprite);
    }

    // The place of the topmost item, outside any layer among them, that hides all below it.
    std::optional<std::size_t> topCover(std::span<const Item> items, const PixelBox& box) const {
        // An item within a nested layer may be masked or faded by that layer, so only the
        // outermost ones qualify. With no items the loop never reads the front.
        for (std::size_t place = items.size(); place-- > 0;)
            if (items[place].layer == items.front().layer && covers(items[place], box)) return place;
        return {};
    }

    void paintAll(std::span<const Item> items, const PixelBox& box) const {
        // Steps over a layer's contents, which paintLayer has dealt with, even when the layer
        // itself was skipped.
        for (std::size_t place = 0; place < items.size(); place += 1 + items[place].inside) {
            const Item& item = items[place];
            const PixelBox part = item.reach.intersected(box);
            if (part.empty()) continue;
            const Saved saved{cairo};
            clipTo(cairo, part);
            if (item.as<Mark::Layer>())
                paintLayer(item, items.subspan(place + 1, item.inside), part);
            else
                paintLeaf(item);
        }
    }

    // Ink is set for strokes alone, so what gets to the last branch is a picture or a text.
    void paintLeaf(const Item& item) const {
        if (const auto* shape = item.as<std::shared_ptr<const Shape>>())
            paintShape(cairo, **shape, item.matrix, item.mark.alpha, item.mark.drawn);
        else if (const auto* movie = item.as<Mark::MoviePicture>())
            paintMovie(cairo, item, *movie);
        else if (item.ink)
            item.ink->paint(cairo, item.mark.alpha);
        else
            sprites.paint(cairo, item.artwork, item.sprite, item.mark.alpha);
    }

    void paintLayer(const Item& item, std::span<const Item> inside, const PixelBox& box) const {
        // What lies below a cover within the layer is dropped; without one, all is kept.
        inside = inside.subspan(topCover(inside, box).value_or(0));
        const Path* mask = item.as<Mark::Layer>()->mask.get();
        if (mask && holdsAll(*mask, item.matrix, box)) mask = nullptr;
        // A solid layer without a mask looks the same painted straight onto the target, which
        // saves a bitmap.
        if (!mask && item.mark.alpha >= 1) return paintAll(inside, box);

        // The mask is applied once, to the group: as a clip it would be rasterised again for each item.
        cairo_push_group(cairo);
        paintAll(inside, box);
        cairo_pop_group_to_source(cairo);
        if (mask) {
            // The group became the source before this transform, so it stays on canvas pixels
            // while the mask follows the item's matrix.
            transform(cairo, item.matrix);
            trace(cairo, *mask);
            // Filling the mask's outline with the group cuts it out in one step. A fill takes no
            // alpha, so a faded layer clips and paints instead.
            if (item.mark.alpha >= 1) return cairo_fill(cairo);
            cairo_clip(cairo);
        }
        cairo_paint_with_alpha(cairo, item.mark.alpha);
    }
};

}  // namespace

void composite(cairo_t* cairo, Sprites& sprites, std::span<const Item> items, const PixelBox& box) {
    const Compositor compositor{cairo, sprites};
    const std::optional<std::size_t> cover = compositor.topCover(items, box);
    // A cover paints over every pixel of the box, so the white ground is needed only without one.
    if (!cover) fillBox(cairo, box, white);
    compositor.paintAll(items.subspan(cover.value_or(0)), box);
}
