#pragma once

#include <string>
#include <string_view>

#include "module/layout.h"
#include "scene/theme.h"

// Wording about the origin. In `marked`, *stars* set off a key word and _low lines_ the letter being taught.
// A character that the font lacks throws a ContentError.
struct Wording {
    static constexpr double smallest = 28;

    std::string marked;
    double size = 44;
    Colour colour = 0;  // ink, unless given

    // Broken into lines no wider than `width`, where that is given; throws a ContentError where a word is wider.
    Placement write(const Theme& theme, double width = 0) const;
    // In the middle of the box, as large as fits. Throws a ContentError where that is below the smallest type.
    Placement writeIn(const Theme& theme, const Box& box) const;
    // On a white plate of its own size.
    Placement label(const Theme& theme, double width = 0) const;
};

// The text without its marks.
std::string unmarked(std::string_view marked);
