/*
 * Writes a canvas to a PNG file through a cairo surface laid over its pixels.
 */
#include "paint/png.h"

#include "paint/cairo_tools.h"

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
    const Surface surface = surfaceOn(canvas.pixels, canvas.width, canvas.height, canvas.stride);
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}
