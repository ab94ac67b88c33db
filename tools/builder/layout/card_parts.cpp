/*
 * Draws the loose pieces that go with a card's face: the cover, the answer beneath it, and the
 * round marks. Cover and answer take their box and corner radius by the same sums, so their edges
 * meet. The marks are discs stacked about a given middle, from the back to the front.
 */
#include "layout/card_parts.h"

#include "base/words.h"
#include "look/icons.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/wording.h"

namespace {

// A panel below the well keeps clear of it, and of the card's edge.
Box coverBox(const CardFace& face) {
    const Box& panel = face.panel;
    // Snug means that uniting the panel with the card's box adds nothing to that box, so the panel
    // lies within it.
    const bool snug = !face.beside && face.box.united(panel) == face.box;
    return snug ? Box{panel.x, panel.y + 5, panel.width, panel.height - 9} : panel;
}

Placement disc(Point middle, double diameter, Colour colour) {
    return filled(Path::ellipse(Box::around(middle, diameter, diameter)), colour);
}

}  // namespace

Placement answerCover(const CardFace& face) {
    // The front plate is 4 or 6 shorter than the one behind, which shows below it as a lip. For a
    // box 100 high it is 94 high, and the "?" is at most 84.6.
    const Box box = coverBox(face), top{box.x, box.y, box.width, box.height - (box.height > 80 ? 6 : 4)};
    const double radius = std::min(20.0, box.height / 3), size = std::min({104.0, top.height * 0.9, top.width});
    return grouped({plate(box, radius, palette::sunLip), plate(top, radius, palette::sun),
                    moved(Wording{"?", size}.write(face.theme), top.centre())});
}

Placement answerPanel(const CardFace& face, const std::string& answer) {
    const Box box = coverBox(face), inside{box.x + 6, face.panel.y, box.width - 12, face.panel.height};
    const double radius = std::min(20.0, box.height / 3);
    Placement panel = grouped({plate(box, radius, cream), border(box, radius, palette::sun, box.height > 80 ? 4 : 3)});
    auto& parts = panel.group()->children;
    const std::optional<double> number = toNumber(answer);
    const std::string word = number ? numberWord(static_cast<int>(*number)) : "";
    // A snug panel has lost 9 of its height here, so it must be 119 high before numeral and word
    // are stacked.
    if (!number || box.height < 110) {
        parts.push_back(Wording{number ? "*" + answer + "* " + word : answer}.writeIn(face.theme, inside));
        return panel;
    }
    const double split = inside.y + inside.height * 0.62;
    // With an inside 200 high, the numeral's box runs from 16 to 136 and the word's from 124 to
    // 192, an overlap of 12.
    const Box above{inside.x, inside.y + inside.height * 0.08, inside.width, inside.height * 0.6};
    parts.push_back(Wording{answer, 120, face.theme.deep}.writeIn(face.theme, above));
    parts.push_back(Wording{word}.writeIn(face.theme, {inside.x, split, inside.width, inside.height * 0.34}));
    return panel;
}

Placement speakerMarkAt(const Theme& theme, Point middle) {
    const auto mark = [&](Colour plate, Colour ink, Looks when) {
        return shownIn(grouped({disc(middle, markSize + 6, palette::white), disc(middle, markSize, plate),
                                moved(icon("sound", ink), middle, 0.62)}),
                       when);
    };
    return grouped({mark(theme.tint, theme.deep, looks(Look::Up)),
                    mark(palette::sun, palette::ink, looks(Look::Over, Look::Down))});
}

Placement questionMarkAt(const Theme& theme, Point middle) {
    // The white disc reaches 3 past the sun disc at the top and 3 past its lip at the bottom.
    return grouped({disc(middle + Point{0, 2}, 60, palette::white), disc(middle + Point{0, 4}, 50, palette::sunLip),
                    disc(middle, 50, palette::sun), moved(Wording{"?", 40}.write(theme), middle)});
}

Placement tickBadgeAt(Point middle) {
    return grouped({disc(middle, 86, palette::white), disc(middle, 72, palette::go),
                    moved(icon("tick", palette::white), middle, 1.05)});
}
