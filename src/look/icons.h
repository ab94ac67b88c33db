#pragma once

#include <string_view>

#include "module/layout.h"

// The diameter of the button that icons are drawn for.
inline constexpr double iconButtonSize = 88;

// A group of shapes about the origin, without children for an unknown name. The names are home, next, previous, replay,
// play, pause, sound, mute, full-screen, leave-full-screen, tick, cross, again and intro.
Placement icon(std::string_view name, Colour colour);
