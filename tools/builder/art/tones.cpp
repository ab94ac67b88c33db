/*
 * Converts colours to and from hex text, and carries the shading of one colour over to another. A
 * colour is packed with red in the top byte and opacity in the lowest, which is set to 0xFF in
 * each colour made here. matchingTone() compares two colours by lightness alone, then lightens or
 * darkens the paint to match.
 */
#include "art/tones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

using Channels = std::array<double, 3>;  // red, green and blue, from 0 to 1

Channels channelsOf(Colour colour) {
    return {(colour >> 24) / 255.0, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0};
}

Colour colourOf(const Channels& channels) {
    Colour colour = 0;
    for (const double channel : channels) colour = colour << 8 | static_cast<Colour>(std::lround(channel * 255));
    return colour << 8 | 0xFF;
}

// From 0 for black to 1 for white, as the eye sees it.
double lightnessOf(Colour colour) {
    const auto [red, green, blue] = channelsOf(colour);
    return 0.3 * red + 0.59 * green + 0.11 * blue;
}

Colour lightened(Colour colour, double share) {
    Channels channels = channelsOf(colour);
    // Each channel goes the same share of its way to 1: 0.2 with a share of 0.5 becomes 0.6.
    for (double& channel : channels) channel += (1 - channel) * share;
    return colourOf(channels);
}

// The weaker channels fall faster, or yellow would turn olive.
Colour darkened(Colour colour, double share) {
    Channels channels = channelsOf(colour);
    // This divides every channel, so it must not be 0; matchingTone() sends black paint to
    // lightened() instead.
    const double strongest = std::ranges::max(channels);
    for (double& channel : channels) channel *= std::pow(1 - share, 0.6) * std::pow(channel / strongest, 2.5 * share);
    return colourOf(channels);
}

}  // namespace

std::optional<Colour> fromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
    std::string digits;
    // The short form doubles each digit: "#f80" is read as "ff8800" and gives 0xFF8800FF.
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    Colour rgb = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) return {};
    return rgb << 8 | 0xFF;
}

std::string toHex(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour >> 8);
    return text;
}

bool isBlack(Colour colour) {
    return lightnessOf(colour) < 0.2;
}

Colour matchingTone(Colour tone, Colour main, Colour paint) {
    const double own = lightnessOf(tone), usual = lightnessOf(main);
    if (own == usual) return paint;
    const bool black = isBlack(paint);
    // A usual lightness below another one is below 1, so the division holds. From 0.5 to 0.75 the
    // paint goes half of the way to white, or 0.3 of it where it is black.
    if (own > usual) return lightened(paint, (own - usual) / (1 - usual) * (black ? 0.6 : 1));
    // Nothing darker than black can be seen, so there a shade becomes a sheen.
    const double shade = 1 - own / usual;
    return black ? lightened(paint, 0.06 + shade * 0.25) : darkened(paint, shade);
}
