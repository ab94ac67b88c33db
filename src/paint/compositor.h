#pragma once

#include "paint/display_list.h"

// Paints one box of the canvas afresh. The context's coordinates are the canvas's pixels.
void composite(cairo_t* cairo, Sprites& sprites, std::span<const Item> items, const PixelBox& box);
