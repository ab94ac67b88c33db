#pragma once

#include <string_view>

#include "module/layout.h"

// The colours of ten units.
struct Theme {
    Colour sky = 0;   // the backdrop
    Colour tint = 0;  // a picture's well
    Colour mid = 0;   // tiles, tabs and trays
    Colour edge = 0;  // lips
    Colour deep = 0;  // key words

    static Theme ofUnit(int unit);

    // A colour being taught, one of the palette or of this theme, or "#RRGGBB". Throws a ContentError for any other.
    Colour colour(std::string_view name) const;
    bool isColour(std::string_view name) const;
};

// The panel of a revealed answer.
inline constexpr Colour cream = 0xFFF5D6FF;
// A stroke that is yet to be traced.
inline constexpr Colour untraced = 0xD5DCECFF;
