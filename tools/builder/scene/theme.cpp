/*
 * Gives a unit its five theme colours and turns the colour names of lesson files into values.
 * Names are looked up in one table that joins the taught colours, the palette and the theme's own
 * five, so "sky" differs from one theme to another.
 */
#include "scene/theme.h"

#include "art/tones.h"
#include "base/entry.h"
#include "base/words.h"
#include "look/palette.h"

namespace {

// Built anew for each call, since the last five entries depend on the theme. "none" is 0, which
// painted() takes to mean that there is no stroke.
std::map<std::string_view, Colour> namedColours(const Theme& theme) {
    return {
        // Those that are taught.
        {"red", 0xE5352FFF},
        {"orange", 0xFF8A1FFF},
        {"yellow", 0xFFD92EFF},
        {"green", 0x35A84AFF},
        {"blue", 0x2489E8FF},
        {"indigo", 0x3F3A9EFF},
        {"violet", 0x9B4FD6FF},
        {"brown", 0x8A5530FF},
        {"black", 0x222222FF},
        // The palette.
        {"white", palette::white},
        {"ink", palette::ink},
        {"soft", palette::soft},
        {"go", palette::go},
        {"go-lip", palette::goLip},
        {"go-tint", palette::rightTint},
        {"act", palette::act},
        {"pen", palette::blue},
        {"sun", palette::sun},
        {"sun-lip", palette::sunLip},
        {"letter", palette::red},
        {"cream", cream},
        {"grey", untraced},
        {"none", 0},
        // The unit's.
        {"sky", theme.sky},
        {"tint", theme.tint},
        {"mid", theme.mid},
        {"edge", theme.edge},
        {"deep", theme.deep},
    };
}

}  // namespace

// Unit 10 still has the first set, 11 the second and 21 the third, which also serves all units
// above it.
Theme Theme::ofUnit(int unit) {
    if (unit <= 10) return {0xCDEBFAFF, 0xE6F5FDFF, 0xA9DAF6FF, 0x7DB9E0FF, 0x1560B5FF};
    if (unit <= 20) return {0xFFE3C2FF, 0xFFF2E0FF, 0xFFCD94FF, 0xE8A862FF, 0xA83F08FF};
    return {0xE3DBFAFF, 0xF2EEFDFF, 0xCFC2F7FF, 0xAB98E6FF, 0x6B46C1FF};
}

Colour Theme::colour(std::string_view name) const {
    // A hex value is tried first and needs no entry in the table.
    if (const std::optional<Colour> given = fromHex(name)) return *given;
    const auto colours = namedColours(*this);
    const auto found = colours.find(name);
    if (found == colours.end()) throw ContentError(unknown("colour", name, keysOf(colours)));
    return found->second;
}

bool Theme::isColour(std::string_view name) const {
    return namedColours(*this).contains(name);
}
