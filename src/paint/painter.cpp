/*
 * Brings a canvas up to date by repainting the boxes that the display list reports as damaged.
 * paint() compares the pixels, stride, window and view with those of the last call; if one
 * differs, it clears the list, refits the sprites to the canvas and repaints the whole window. The
 * list and sprites live on in State between calls, which is what makes small updates possible.
 */
#include "paint/painter.h"

#include "paint/compositor.h"

namespace {

constexpr Colour surround = 0x000000ff;

// What the pixels from the last paint were good for.
struct Target {
    const std::uint32_t* pixels = nullptr;
    int stride = 0;
    PixelBox whole, window;
    Matrix view;

    bool operator==(const Target&) const = default;
};

}  // namespace

struct Painter::State {
    Artworks artworks;
    // The list holds references to the artworks and sprites, so both have to be declared before
    // it.
    Sprites sprites{artworks};
    DisplayList list{artworks, sprites};
    Target target;
};

Painter::Painter() : state{std::make_unique<State>()} {}
Painter::~Painter() = default;

std::vector<PixelBox> Painter::paint(const Marks& marks, const Canvas& canvas, const Matrix& view, const Box& shown) {
    const PixelBox whole{0, 0, canvas.width, canvas.height};
    const PixelBox window = PixelBox::nearest(view(shown)).intersected(whole);
    const Target target{canvas.pixels, canvas.stride, whole, window, view};
    const bool afresh = target != state->target;
    if (afresh) {
        state->target = target;
        state->list.clear();
        state->sprites.fitCanvas(whole);
    }
    Damage damage = state->list.update(marks, view, window);
    if (afresh) damage.add(window);
    if (!afresh && damage.boxes().empty()) return {};

    const Surface surface = surfaceOn(canvas.pixels, canvas.width, canvas.height, canvas.stride);
    const Context context{cairo_create(surface.get())};
    if (afresh && window != whole) fillBox(context.get(), whole, surround);
    for (const PixelBox& box : damage.boxes()) composite(context.get(), state->sprites, state->list.items(), box);
    cairo_surface_flush(surface.get());
    // The surround was painted outside the window, where no damage is recorded, so a fresh paint
    // reports the whole canvas.
    return afresh ? std::vector{whole} : damage.boxes();
}

void Painter::forget() {
    state->target = {};
    state->list.clear();
}

void Painter::tidy() {
    std::set<Sprites::Key> shown;
    for (const Item& item : state->list.items()) shown.insert(Sprites::keyOf(item.artwork, item.sprite));
    state->sprites.keepOnly(shown);
}
