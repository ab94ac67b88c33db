#pragma once

#include <string>
#include <vector>

#include "module/layout.h"

// A Text as outlines, which scale and turn as smoothly as any shape. All is in sizes, not in units of layout.
struct Lettering {
    std::vector<Shape> runs;
    double width = 0, height = 0;  // of the lines' boxes
    Box inked;
    std::string missingGlyph;  // the first character that the font lacks; such characters are left out
};

// On any thread. Without a font it holds no outlines.
Lettering typeset(const Text& text);
