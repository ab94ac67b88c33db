#pragma once

#include <string>

#include "scene/studio.h"

// Where the parts of a card lie: a well for its picture, and a panel for its words below or beside that.
struct CardFace {
    static constexpr double wordSize = 44;

    // `card` may settle "well" (its colour), "panel" (its height, width or box), "beside" and "round". `words` is the
    // longest text that the panel must hold; without any there is no panel.
    CardFace(const Theme& theme, const Box& box, const Entry& card, const std::string& words);

    // The white card with its well, without a lip.
    Placement flatPlate() const;
    // The thing as large as the well allows. A scene with a backdrop or a view fills it.
    Placement inWell(const Studio& studio, const Entry& thing, const std::string& id = {}) const;
    Placement caption(const std::string& words) const;

    Theme theme;
    Box box, well, panel;
    double radius = 0, wellRadius = 0;
    bool beside = false;
    double typeSize = wordSize;  // of its caption, at most
    Colour wellColour = 0;
};
