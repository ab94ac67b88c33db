/*
 * Turns pictures and texts into artworks with a fingerprint and bounds, and draws them onto fresh
 * surfaces. Parsed documents and set texts are kept in two caches under the fingerprint, so marks
 * with equal content share one entry.
 */
#include "paint/artworks.h"

#include <bit>

#include "paint/shapes.h"

namespace {

// The rotation makes the order of the values count, so swapped runs give another fingerprint.
std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    return (std::rotl(hash, 29) ^ value) * 0x9e3779b97f4a7c15;
}

std::uint64_t fingerprintOf(const Text& text) {
    std::uint64_t hash = mixed(1, std::bit_cast<std::uint64_t>(text.size));
    for (const Text::Run& run : text.runs) hash = mixed(mixed(hash, std::hash<std::string>{}(run.text)), run.colour);
    return hash;
}

}  // namespace

Artwork Artworks::describe(const Picture& picture) {
    return {.picture = &picture, .fingerprint = std::hash<std::string>{}(picture.svg), .bounds = picture.bounds};
}

Artwork Artworks::describe(const Text& text) {
    // letteringOf needs both the text and the fingerprint, so they are set before the bounds are
    // measured.
    Artwork artwork{.text = &text, .fingerprint = fingerprintOf(text)};
    // The text's own bounds would cut off accents and tails.
    artwork.bounds = Matrix::scaling(text.size)(letteringOf(artwork).inked);
    return artwork;
}

Surface Artworks::render(const Artwork& artwork, const Matrix& matrix, int width, int height) {
    if (artwork.picture) return documentOf(artwork).render(matrix, width, height);
    Surface surface = clearSurface(width, height);
    const Context context{cairo_create(surface.get())};
    // Lettering is set without regard to size and scaled here, by the same factor as its bounds.
    for (const Shape& run : letteringOf(artwork).runs)
        paintShape(context.get(), run, matrix * Matrix::scaling(artwork.text->size));
    return surface;
}

const Lettering& Artworks::letteringOf(const Artwork& artwork) {
    const Text& text = *artwork.text;
    // The extra one gives even an empty text some weight.
    return letterings.get(artwork.fingerprint, text.plain().size() + 1, [&] { return typeset(text); });
}

SvgDocument& Artworks::documentOf(const Artwork& artwork) {
    const std::string& svg = artwork.picture->svg;
    return documents.get(artwork.fingerprint, svg.size() + 100, [&] { return SvgDocument{svg}; });
}
