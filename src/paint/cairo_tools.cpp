/*
 * Wraps the cairo calls that the painting code shares: making surfaces, judging matrices, and
 * setting clips, colours and bitmaps. Large surfaces get memory mapped for huge pages, which is
 * freed along with the surface; smaller ones are left to cairo. The drawing helpers change the
 * context they are given, except paintBitmap, which puts its state back.
 */
#include "paint/cairo_tools.h"

#include <sys/mman.h>

#include <cmath>

namespace {

constexpr std::int64_t hugePage = 2 << 20;

// Zeroed memory in huge pages, where the system grants them.
struct HugePages {
    // The mapping is made before this body runs, from `size`, so `size` has to stay declared above
    // `mapping`.
    explicit HugePages(std::int64_t bytes) : size(bytes + 2 * hugePage) {
        if (mapping == MAP_FAILED) return;
        // The negated address modulo the page size is the distance to the next boundary: from 5
        // MiB it is 1 MiB, so the start is at 6 MiB.
        start = static_cast<unsigned char*>(mapping) + -reinterpret_cast<std::uintptr_t>(mapping) % hugePage;
        // Rounds to the nearest whole page: 5 MiB asks for 6, 4.5 MiB for 4. The spare room covers
        // both the shift of the start and the rounding up.
        madvise(start, (bytes + hugePage / 2) / hugePage * hugePage, MADV_HUGEPAGE);
    }
    HugePages(const HugePages&) = delete;
    ~HugePages() {
        // Unmaps from the address that mmap gave, not from the aligned start.
        if (start) munmap(mapping, size);
    }

    std::size_t size;  // with room to align both ends
    void* mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    unsigned char* start = nullptr;  // null where there is no memory
};

// Touching a backdrop's two thousand small pages for the first time can take ten times as long as painting it.
Surface largeSurface(int width, int height, std::int64_t bytes) {
    // Cairo tells user data apart by the key's address, so it must be static.
    static const cairo_user_data_key_t key{};
    auto* pages = new HugePages{bytes};
    const auto release = [](void* held) { delete static_cast<HugePages*>(held); };
    Surface surface{cairo_image_surface_create_for_data(pages->start, CAIRO_FORMAT_ARGB32, width, height, width * 4)};
    // From here the surface owns the pages, and cairo calls `release` when the surface is
    // destroyed.
    if (cairo_surface_set_user_data(surface.get(), &key, pages, release) != CAIRO_STATUS_SUCCESS) release(pages);
    return surface;
}

}  // namespace

Surface clearSurface(int width, int height) {
    // Starting from a 64-bit 4 keeps the product from overflowing an int. The limit is reached at
    // 1024 by 512 pixels.
    if (const auto bytes = std::int64_t{4} * width * height; bytes >= hugePage)
        return largeSurface(width, height, bytes);
    return Surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
}

Surface surfaceOn(const std::uint32_t* pixels, int width, int height, int stride) {
    // Cairo takes no const pointer, so the surface must serve as a source and never be drawn on.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return Surface{cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, stride * 4)};
}

const std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
}

Point stretchOf(const Matrix& matrix) {
    // These are the lengths of the matrix's columns, which are where the unit vectors go.
    return {std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy)};
}

bool isUpright(const Matrix& matrix) {
    return std::abs(matrix.xy) + std::abs(matrix.yx) < 1e-9;
}

bool isPaintable(const Matrix& matrix) {
    const Point stretch = stretchOf(matrix);
    const double area = std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx);
    // The area test refuses axes that nearly fall together, even if both are long. A matrix with a
    // NaN fails too, as comparisons with it are false.
    return stretch.x + stretch.y < 1e4 && std::min(stretch.x, stretch.y) > 1e-3 &&
           area > 1e-3 * stretch.x * stretch.y && std::abs(matrix.dx) + std::abs(matrix.dy) < 1e6;
}

void transform(cairo_t* cairo, const Matrix& matrix) {
    const cairo_matrix_t same{matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.dx, matrix.dy};
    cairo_transform(cairo, &same);
}

void clipTo(cairo_t* cairo, const PixelBox& box) {
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_clip(cairo);
}

void setColour(cairo_t* cairo, Colour colour, double alpha) {
    // A colour is 0xRRGGBBAA, so red is shifted by 24 and alpha by 0.
    const auto part = [colour](int shift) { return (colour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(cairo, part(24), part(16), part(8), part(0) * alpha);
}

void fillBox(cairo_t* cairo, const PixelBox& box, Colour colour) {
    setColour(cairo, colour);
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_fill(cairo);
}

void paintBitmap(cairo_t* cairo, cairo_surface_t* bitmap, const Matrix& matrix, double alpha) {
    if (!isPaintable(matrix) || cairo_surface_status(bitmap) != CAIRO_STATUS_SUCCESS) return;
    const Saved saved{cairo};
    transform(cairo, matrix);
    // Cairo ties a source to the matrix in force when it is set, so the transform has to come
    // first.
    cairo_set_source_surface(cairo, bitmap, 0, 0);
    // The default filter is seven times slower below three quarters of the size.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
}
