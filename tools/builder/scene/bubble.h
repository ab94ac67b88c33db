#pragma once

#include <optional>
#include <string>

#include "module/layout.h"
#include "scene/theme.h"

// The bubble beside the guide in the corner of the stage. Throws a ContentError where the line is too long for it.
Placement guideBubble(const Theme& theme, const std::string& line, Colour colour = 0);

// A bubble along the top of `view`, with its tail towards a speaker who stands at that x; or a caption along the
// bottom, without one.
Placement speechBubble(const Theme& theme, const std::string& line, const Box& view, std::optional<double> speakerX);
Placement caption(const Theme& theme, const std::string& line, const Box& view, double size);
