#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What an SVG document draws, fitted into a square: rows of 0xAARRGGBB, not premultiplied. Empty where it draws
// nothing.
std::vector<std::uint32_t> renderIcon(std::string_view svg, int side);
