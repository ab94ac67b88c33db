#pragma once

#include <cstdint>

#include "paint/lettering.h"
#include "paint/recent.h"
#include "paint/svg_document.h"

// A Picture or a Text: what is dear to draw, and so is painted from a bitmap. It points into its mark's content.
struct Artwork {
    const Picture* picture = nullptr;
    const Text* text = nullptr;
    std::uint64_t fingerprint = 0;  // the same for the same content, whichever module holds it
    Box bounds;
};

// Draws artworks, and keeps the recent ones parsed.
class Artworks {
public:
    Artwork describe(const Picture& picture);
    Artwork describe(const Text& text);

    Surface render(const Artwork& artwork, const Matrix& matrix, int width, int height);

private:
    const Lettering& letteringOf(const Artwork& artwork);
    SvgDocument& documentOf(const Artwork& artwork);

    // Both are weighed in the bytes of their source.
    Recent<std::uint64_t, SvgDocument> documents{160'000};
    Recent<std::uint64_t, Lettering> letterings{2'000};
};
