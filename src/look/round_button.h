#pragma once

#include <string>
#include <vector>

#include "look/icons.h"
#include "look/palette.h"
#include "module/layout.h"

struct RoundButton {
    std::string icon;  // scaled with the button
    double diameter = iconButtonSize;
    Colour face = palette::act, lip = palette::actLip, iconColour = palette::white;
};

// One look (Up, Over or Down), bottom first. At rest the centre of the face is the origin, and the lip shows below it.
std::vector<Placement> roundFace(const RoundButton& button, Look look);

// A button with all three looks.
Placement roundButton(const RoundButton& button);
