/*
 * Divides a card into a well for a thing and a panel for words, and fills both. The constructor
 * settles every box and radius, and the other methods draw into what it left. A thing that shows a
 * scene covers the well and is cut to it; another is fitted inside.
 */
#include "scene/card_face.h"

#include "base/words.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/thing_kinds.h"
#include "scene/wording.h"

namespace {

// One line where the words fit on it, else two.
double panelHeight(const Theme& theme, const Box& box, const std::string& words) {
    // Boxes from 220 high use larger type and a taller panel, for one line and for two.
    const double oneLine = box.height >= 220 ? 62 : 44;
    const bool fits = boundsOf(Wording{words, box.height >= 220 ? 32.0 : 28.0}.write(theme)).width <= box.width - 28;
    return fits ? oneLine : box.height >= 220 ? 82 : 72;
}

// The part of the stage that a scene shows, if the thing is one.
std::optional<Box> viewOf(const Studio& studio, const Entry& thing) {
    if (thing["view"]) return thing["view"].box();
    // A group counts as a scene if its first member, the one at the bottom, is a backdrop.
    const std::vector<Entry> members = thing["group"].items();
    const Entry bottom = members.empty() ? thing : spelledOut(studio, members.front());
    if (bottom["picture"] && studio.pictures.isBackdrop(bottom["picture"].text())) return stageArea;
    return {};
}

}  // namespace

// A panel given as a list is taken as it stands and leaves the well whole, as does a card without
// words. Otherwise the panel's share is taken out of the well.
CardFace::CardFace(const Theme& theme, const Box& box, const Entry& card, const std::string& words)
    : theme(theme), box(box), wellColour(theme.colour(card["well"].text("tint"))) {
    const double shorter = std::min(box.width, box.height);
    const double margin = shorter >= 200 ? 14 : shorter >= 140 ? 10 : 6;
    radius = card["round"].flag() ? shorter / 2 : shorter >= 140 ? 28 : 20;
    // Less the margin, so that the well's corners run parallel to the card's, but not below 14.
    wellRadius = std::max(14.0, radius - margin);
    well = box.inset(margin);
    if (card["panel"].isList()) panel = card["panel"].box();
    if (words.empty() || !panel.empty()) return;

    const bool numeral = toNumber(words).has_value();
    // A number goes beside the picture sooner than a word: at 300 by 160, a ratio of 1.875, a
    // number stands beside it and a word below.
    beside = card["beside"].flag(box.width >= box.height * (numeral ? 1.7 : 2.2));
    if (beside) {
        // For words the panel takes what leaves the well square. It is placed before the well
        // shrinks, since it needs the old right edge.
        const double width = card["panel"].number(numeral ? 146 : well.width - well.height - margin);
        panel = {well.right() - width, well.y, width, well.height};
        well.width -= width + margin;
    } else {
        const double height = card["panel"].number(panelHeight(theme, box, words));
        // In a card of 200 by 240 with one line, the panel starts at 240 - 4 - 62 = 174, and the
        // well from 14 down to there is 160 high.
        panel = {well.x, box.bottom() - 4 - height, well.width, height};
        well.height = panel.y - well.y;
    }
}

Placement CardFace::flatPlate() const {
    return grouped({plate(box, radius, palette::white), plate(well, wellRadius, wellColour)});
}

Placement CardFace::inWell(const Studio& studio, const Entry& entry, const std::string& id) const {
    const Entry thing = entry.blame([&] { return spelledOut(studio, entry); });
    if (const std::optional<Box> view = viewOf(studio, thing)) {
        // The larger ratio fills the well and lets the rest hang over for the mask: 1280 by 720 in
        // 172 by 160 is scaled by 0.222 to a width of 284.
        const double scale = std::max(well.width / view->width, well.height / view->height);
        Placement scene = moved(grouped({makeThing(studio, thing)}), well.centre() - view->centre() * scale, scale);
        return asThing(masked({std::move(scene)}, Path::rectangle(well, wellRadius)), id);
    }
    // A twentieth of the shorter side stays free around the thing, unless it is a closeup.
    const double air = thing["closeup"] ? 0 : std::min(well.width, well.height) / 20;
    return asThing(makeThing(studio, thing, {.room = well.inset(air)}), id);
}

Placement CardFace::caption(const std::string& words) const {
    return Wording{words, typeSize}.writeIn(theme, panel);
}
