#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "module/layout.h"

// The opaque colour of "#rgb" or "#rrggbb".
std::optional<Colour> fromHex(std::string_view text);
// "#RRGGBB".
std::string toHex(Colour colour);

// Or nearly so, as the eye sees it.
bool isBlack(Colour colour);
// The colour that is to `paint` what `tone` is to `main`: its shade, its highlight or itself.
Colour matchingTone(Colour tone, Colour main, Colour paint);
