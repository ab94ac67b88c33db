/*
 * Draws the two kinds of card that lead into the course: small numbered tiles for units and large
 * cards for lessons. Both get their place from their number, have cardWithPanel work out a face
 * with a well above a panel, and pass their own art to the card's target, listed from back to
 * front.
 */
#include "layout/shell_cards.h"

#include "layout/card.h"
#include "look/palette.h"
#include "scene/cut.h"
#include "scene/drawing.h"
#include "scene/wording.h"

namespace {

constexpr int tilesPerRow = 10;
constexpr double numberDisc = 76, discRim = 8;

// A card whose face leaves a panel of that height under the well.
Card cardWithPanel(const Studio& studio, const Box& box, int panelHeight) {
    const Entry entry = Entry::parse("{word: words, panel: " + std::to_string(panelHeight) + "}", "the shell");
    return {studio, entry, box, false};
}

Placement stillInWell(const Studio& studio, const CardFace& face, const Entry& picture) {
    return grouped(cutOut({face.inWell(studio, picture)}, 1, 1, 1));
}

// A scene fills the well behind the number; anything else keeps clear of it.
Placement lessonPicture(const Studio& studio, CardFace face, const Entry& picture, double numberTop) {
    // The picture is first tried in the full well. If it comes out as wide as the well, to within
    // 1, it counts as a scene and stays.
    Placement filling = stillInWell(studio, face, picture);
    if (boundsOf(filling).width > face.well.width - 1) return filling;
    // The shortened well ends where the disc begins, so the picture may reach under the rim but
    // not under the number. `face` is a copy, and the card keeps its own well.
    face.well.height = numberTop + discRim - face.well.y;
    return stillInWell(studio, face, picture);
}

}  // namespace

Placement unitTile(const Studio& studio, int unit, const Entry& picture) {
    // Units count from 1. Unit 13 falls in column 2 of row 1, both counted from 0, so its tile is
    // at x 274, y 384.
    const int column = (unit - 1) % tilesPerRow, row = (unit - 1) / tilesPerRow;
    const Card card = cardWithPanel(studio, {26.0 + 124 * column, 222.0 + 162 * row, 112, 142}, 38);
    const CardFace& face = card.face;
    const Placement number = Wording{std::to_string(unit), 36}.write(studio.theme);
    return card.target({}, {shownIn(plate(face.box, face.radius, studio.theme.mid), looks(Look::Up)),
                            plate(face.well, face.wellRadius, palette::white), stillInWell(studio, face, picture),
                            moved(number, face.panel.centre())});
}

Placement lessonCard(const Studio& studio, int part, const Workshop::Heading& lesson) {
    const Theme& theme = studio.theme;
    const Card card = cardWithPanel(studio, {284.0 + 376 * (part - 1), 200, 336, 400}, 132);
    const Box& panel = card.face.panel;
    // The disc straddles the panel's top edge: it reaches from 28 above it to 48 below, and the
    // rim 8 further all round.
    const Box disc = Box::around({panel.centre().x, panel.y + 10}, numberDisc, numberDisc), rim = disc.inset(-discRim);
    // The title gets what is left under the disc, with 2 to spare above and below.
    const Box title{panel.x, disc.bottom() + 2, panel.width, panel.bottom() - disc.bottom() - 4};
    return card.target({}, {lessonPicture(studio, card.face, lesson.picture, rim.y),
                            filled(Path::ellipse(rim), palette::white), filled(Path::ellipse(disc), theme.deep),
                            moved(Wording{std::to_string(part), 56, palette::white}.write(theme), disc.centre()),
                            Wording{lesson.title, 36}.writeIn(theme, title)});
}
