#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "module/path.h"

// One line in the font, in sizes, from its left end on the baseline.
struct GlyphLine {
    struct Glyph {
        std::size_t offset = 0;  // of its character in the line's bytes
        bool missing = false;
        Path outline;
    };

    std::vector<Glyph> glyphs;
    double width = 0;
};

// On any thread. `line` is valid UTF-8. The result is empty where useFont() has found no font.
GlyphLine shapeLine(std::string_view line);
