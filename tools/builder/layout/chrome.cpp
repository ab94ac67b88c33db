/*
 * Builds the fixed furniture of a lesson: backdrop, round buttons, title card and the guide in his
 * corner. Most functions only return a placement already moved to its place on the stage, and the
 * caller adds it. The exception is addCorner(), which adds to the board itself and marks the
 * corner as taken in the page state that all boards of the page share.
 */
#include "layout/chrome.h"

#include "look/round_button.h"
#include "scene/bubble.h"
#include "scene/card_face.h"
#include "scene/drawing.h"
#include "scene/scene.h"
#include "scene/wording.h"

namespace {

constexpr Point nextCentre{1208, 300}, againCentre{1208, 650};
constexpr Colour startHalo = 0xFDE8DCFF;

RoundButton whiteButton(const Theme& theme, const std::string& icon, double diameter, Colour colour) {
    return {.icon = icon, .diameter = diameter, .face = palette::white, .lip = theme.edge, .iconColour = colour};
}

RoundButton greenButton(double diameter) {
    return {.icon = "next", .diameter = diameter, .face = palette::go, .lip = palette::goLip};
}

// Only the frame of its over label answers the pointer; it rests on each of the three.
Placement hoverButton(const HoverButton& names, const RoundButton& button, Point centre) {
    constexpr int overFrame = 2, outFrame = 3;
    const auto face = [&](Look look) { return grouped(roundFace(button, look)); };
    // Frame 1 is the button at rest, frame 2 the pointer over it and frame 3 the pointer gone
    // again. Each has a stop, so the clip moves on only when something sends it to a label. Frames
    // 1 and 3 hold the plain face, and frame 2 one face for each look.
    Symbol symbol{.frames = outFrame,
                  .labels = {{std::string(names.overLabel), overFrame}, {std::string(names.outLabel), outFrame}},
                  .stops = {1, overFrame, outFrame},
                  .children = {during(face(Look::Up), 1, 1), during(face(Look::Up), outFrame)}};
    for (const Look look : {Look::Up, Look::Over, Look::Down})
        symbol.children.push_back(during(shownIn(face(look), looks(look)), overFrame, overFrame));
    Placement placed = moved(place(std::move(symbol)), centre);
    placed.name = names.name;
    return placed;
}

}  // namespace

Placement lessonBackdrop(const Studio& studio) {
    return {.content = studio.pictures.find("lesson", {.paint = studio.theme.sky})};
}

std::vector<Placement> hoverButtons(const Theme& theme) {
    return {hoverButton(pre_btn, whiteButton(theme, "previous", 96, palette::go), {72, 300}),
            hoverButton(nxt_btn, greenButton(96), nextCentre),
            hoverButton(reloadBtn, whiteButton(theme, "replay", 88, palette::blue), {1208, 68})};
}

Placement startButton(Point centre) {
    return moved(roundButton({.icon = "play", .diameter = 176}), centre);
}

Placement againButton(const Theme& theme) {
    return moved(roundButton(whiteButton(theme, "again", 88, palette::blue)), againCentre);
}

Placement goOnButton() {
    Placement button = roundButton(greenButton(88));
    // The symbol is copied out of its placement so that the label can become a child of it and
    // belong to the button. At 76 above the middle, it is 32 clear of the disc, whose radius is
    // 44.
    Symbol symbol = *button.as<Symbol>();
    symbol.children.push_back(moved(Wording{"Go on", Wording::smallest, palette::goLip}.label({}), {0, -76}));
    return moved(place(std::move(symbol)), againCentre);
}

Placement homeButton(const Theme& theme) {
    return moved(roundButton(whiteButton(theme, "home", 88, palette::act)), homeCentre);
}

Placement introButton(const Theme& theme) {
    return moved(roundButton(whiteButton(theme, "intro", 104, palette::blue)), {1200, 96});
}

Placement skipButton() {
    // The intro calls it the green arrow.
    return moved(roundButton(greenButton(96)), nextCentre);
}

Placement titleCard(const Workshop& shop, const Entry& cover) {
    const Theme& theme = shop.studio.theme;
    CardFace face{theme, contentArea, {}, ""};
    face.radius = 36;
    // The well leaves 16 to the left edge of the content area and 16 above and below. The text
    // column starts at 700, which is 20 to the right of it.
    face.well = {160, 40, 520, 520};
    face.wellRadius = 24;
    Scene picture{shop.studio};
    picture.add(face.inWell(shop.studio, cover ? cover : shop.heading.picture));
    // The halo is 216 across, against the start button's 176, and sits 3 lower than the button's
    // centre. It is painted last, on top of the plate.
    const Box halo = Box::around(titleCardButton + Point{0, 3}, 216, 216);
    return grouped({face.flatPlate(), grouped(picture.stillAt(1)),
                    Wording{shop.heading.place, 28, palette::soft}.writeIn(theme, {700, 80, 416, 44}),
                    Wording{shop.heading.title, 60}.writeIn(theme, {700, 130, 416, 160}),
                    filled(Path::ellipse(halo), startHalo)});
}

Placement cornerGuide(const Studio& studio, const std::string& line) {
    const Puppet& guide = studio.cast.at("tiko");
    Placement corner = grouped({moved(guide.still(guide.restPose()), guideFeet, guideScale)});
    if (!line.empty()) corner.group()->children.push_back(guideBubble(studio.theme, line));
    return corner;
}

void addCorner(Board& board) {
    Workshop::PageState& page = board.shop.page;
    // Taken even when the hint is "nobody", so that an empty corner which was asked for is not
    // filled later.
    page.cornerIsFree = false;
    const bool titlePage = page.name == "title";
    const Entry hint = board.entry["hint"];
    if (hint.text("") == "nobody") return;
    // "none" keeps the guide but drops his bubble, while "nobody" has already left above. Without
    // a hint, the title page says the lesson's title, a page with videos its standing line, and
    // other pages nothing.
    const std::string line = hint.text(titlePage ? board.shop.heading.title : page.videos ? "Watch and listen." : "");
    if (!page.guideInVideo || hint)
        board.add(hint.blame([&] { return cornerGuide(board.studio(), line == "none" ? "" : line); }));
    else if (titlePage)
        board.add(moved(Wording{line, 44}.label(board.theme()), {stageArea.centre().x, 650}));
}
