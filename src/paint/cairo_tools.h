#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "module/layout.h"
#include "paint/pixel_box.h"

template <auto release>
struct ReleaseWith {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, ReleaseWith<release>>;

template <class Object>
using OwnedObject = Owned<Object, g_object_unref>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

// Puts back the context's clip, matrix and source at the end of a scope.
class Saved {
public:
    explicit Saved(cairo_t* cairo) : cairo{cairo} { cairo_save(cairo); }
    ~Saved() { cairo_restore(cairo); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cairo;
};

Surface clearSurface(int width, int height);
// A surface on 0x00RRGGBB pixels that stay the caller's. The stride is in pixels.
Surface surfaceOn(const std::uint32_t* pixels, int width, int height, int stride);

const std::uint32_t* rowOf(cairo_surface_t* surface, int y);

// By how much a matrix stretches the x and the y axis.
Point stretchOf(const Matrix& matrix);
// Whether it keeps the axes along themselves. It may mirror them.
bool isUpright(const Matrix& matrix);
// A matrix that is not would put a context into an error state, or overflow cairo's fixed-point numbers.
bool isPaintable(const Matrix& matrix);

void transform(cairo_t* cairo, const Matrix& matrix);
void clipTo(cairo_t* cairo, const PixelBox& box);
void setColour(cairo_t* cairo, Colour colour, double alpha = 1);
void fillBox(cairo_t* cairo, const PixelBox& box, Colour colour);
// Lays a bitmap on the target; `matrix` maps its pixels to the context's coordinates.
void paintBitmap(cairo_t* cairo, cairo_surface_t* bitmap, const Matrix& matrix, double alpha);
