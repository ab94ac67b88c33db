/*
 * Builds a round button from stacked discs: a lip, a face above it and an icon, with a ring behind
 * them in the Over look. roundFace() makes one look from the size and height that the look calls
 * for, and roundButton() puts the three looks into one button symbol, each shown in its own state.
 * The lip's centre stays at one depth in all looks, so moving the face changes how much of the lip
 * shows.
 */
#include "look/round_button.h"

namespace {

constexpr double lipDepth = 6, ringWidth = 6;
// Pressed, the face drops 5 of the lip's 6 units, so 1 still shows; in the Over look it rises 3,
// and 9 show.
constexpr double overScale = 1.06, overRise = 3, downDrop = 5;

Placement disc(double diameter, double y, Colour fill) {
    return place(Shape{.path = Path::ellipse(Box::around({0, y}, diameter, diameter)), .fill = fill});
}

// With a tenth of ink over it.
Colour shaded(Colour colour) {
    // Alpha is kept and the other three bytes are mixed one by one, with 5 added to round to the
    // nearest. The red of `act`, 238, with 45 from the ink gives (2142 + 45 + 5) / 10 = 219.
    Colour mixed = colour & 0xFF;
    for (const int shift : {8, 16, 24})
        mixed |= ((colour >> shift & 0xFF) * 9 + (palette::ink >> shift & 0xFF) + 5) / 10 << shift;
    return mixed;
}

Placement ring(double diameter) {
    const double width = diameter + 2 * ringWidth;
    // Taller than wide by the lip's depth and centred half that depth lower, so that one shape
    // goes round both face and lip.
    const Box outline = Box::around({0, lipDepth / 2}, width, width + lipDepth);
    return place(Shape{.path = Path::rectangle(outline, width / 2), .fill = palette::sun});
}

}  // namespace

std::vector<Placement> roundFace(const RoundButton& button, Look look) {
    const bool over = look == Look::Over, down = look == Look::Down;
    const double diameter = button.diameter * (over ? overScale : 1);
    const double y = over ? -overRise : down ? downDrop : 0;

    Placement sign = icon(button.icon, button.iconColour);
    // The scale follows the enlarged diameter, so the sign keeps its share of the face, and it
    // takes the face's height to move with it.
    sign.motion.pose = {.y = y, .scaleX = diameter / iconButtonSize, .scaleY = diameter / iconButtonSize};

    std::vector<Placement> layers;
    if (over) layers.push_back(ring(diameter));
    layers.push_back(disc(diameter, lipDepth, button.lip));
    layers.push_back(disc(diameter, y, down ? shaded(button.face) : button.face));
    layers.push_back(std::move(sign));
    return layers;
}

Placement roundButton(const RoundButton& button) {
    Symbol symbol{.button = true};
    for (const Look look : {Look::Up, Look::Over, Look::Down}) {
        symbol.children.push_back(grouped(roundFace(button, look)));
        symbol.children.back().shownIn = looks(look);
    }
    return place(std::move(symbol));
}
