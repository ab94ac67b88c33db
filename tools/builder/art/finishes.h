#pragma once

#include <pugixml.hpp>
#include <vector>

#include "module/layout.h"

// Each of these changes the drawing whose root element is `svg`.

// The first of the `tones` becomes `paint`, and the others its shades and highlights.
void repaint(pugi::xml_node svg, const std::vector<Colour>& tones, Colour paint);
void makeShadow(pugi::xml_node svg, Colour colour);
void makeOutline(pugi::xml_node svg, Colour lineColour);
