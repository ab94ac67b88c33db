#pragma once

#include "scene/card_face.h"

// The sun-coloured cover with its "?", and the answer that lies under it. A numeral comes with its word.
Placement answerCover(const CardFace& face);
Placement answerPanel(const CardFace& face, const std::string& answer);

// The small marks that say what a click does, about their middle.
inline constexpr double markSize = 44;
Placement speakerMarkAt(const Theme& theme, Point middle);
Placement questionMarkAt(const Theme& theme, Point middle);
Placement tickBadgeAt(Point middle);
