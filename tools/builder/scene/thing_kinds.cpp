/*
 * Holds the table of all kinds of things and the draw functions of the simpler ones. kindOf()
 * searches the table for the key that an entry has, and placeThing() calls the function found
 * there. Each function returns content that is not yet placed, and says by `sized` whether it has
 * dealt with the size itself or leaves the scaling to placeThing(). Colours go through the
 * studio's theme, so an unknown name throws from there.
 */
#include "scene/thing_kinds.h"

#include "base/words.h"
#include "look/icons.h"
#include "scene/bubble.h"
#include "scene/card_face.h"
#include "scene/drawing.h"
#include "scene/wording.h"

namespace {

using Size = std::optional<Point>;

// A mistyped colour in a short form ends up here as a style: "purpel kite" has the style "purpel".
// That is why the message speaks of a colour or a style.
Finish finishOf(const Studio& studio, const Entry& thing) {
    static const std::map<std::string, Finish::Style> styles = {
        {"plain", Finish::Style::Plain}, {"shadow", Finish::Style::Shadow}, {"outline", Finish::Style::Outline}};
    const std::string style = thing["style"].text("plain");
    if (!styles.contains(style)) throw ContentError(unknown("colour or style", style, keysOf(styles)));
    return {.style = styles.at(style), .paint = studio.theme.colour(thing["colour"].text("none"))};
}

Depiction drawPicture(const Studio& studio, const Entry& thing, Size, const Setting&) {
    return {.content = {.content = studio.pictures.find(thing["picture"].text(), finishOf(studio, thing))}};
}

Depiction drawIcon(const Studio& studio, const Entry& thing, Size, const Setting&) {
    const std::string name = thing["icon"].text();
    Placement drawn = icon(name, studio.theme.colour(thing["colour"].text("ink")));
    // An icon without any extent is taken for an unknown name.
    if (boundsOf(drawn).empty()) throw ContentError("unknown icon " + quoted(name) + "; use tick, cross, sound, next…");
    return {.content = std::move(drawn)};
}

// "size" is a single number here, the size of the lettering and not of a box to fill. The callers
// therefore mark their result as sized, or placeThing() would scale the writing to it once more.
Wording wordingOf(const Studio& studio, const Entry& thing, std::string_view key) {
    return {thing[key].text(), thing["size"].number(44), studio.theme.colour(thing["colour"].text("ink"))};
}

Depiction drawText(const Studio& studio, const Entry& thing, Size, const Setting&) {
    return {.content = wordingOf(studio, thing, "text").write(studio.theme, thing["width"].number(0)), .sized = true};
}

Depiction drawLabel(const Studio& studio, const Entry& thing, Size, const Setting&) {
    return {.content = wordingOf(studio, thing, "label").label(studio.theme, thing["width"].number(0)), .sized = true};
}

Depiction drawBubble(const Studio& studio, const Entry& thing, Size, const Setting&) {
    const Colour colour = studio.theme.colour(thing["colour"].text("ink"));
    return {.content = guideBubble(studio.theme, thing["bubble"].text(), colour), .sized = true};
}

// Not marked as sized, so a "size" or a room scales the finished strokes, and their thickness with
// them.
Depiction drawStrokes(const Studio& studio, const Entry& thing, Size, const Setting&) {
    constexpr double gap = 48;
    return {.content =
                stroked(pathThrough(studio.handwriting.write(thing["strokes"].text(), gap)),
                        studio.theme.colour(thing["line"].text("pen")), thing["thick"].number(Stroke::penWidth))};
}

// The members are made without a setting: they have no room to fill and lie at their own points in
// the group's coordinates, and one of the cast among them acts only if it has an id.
Depiction drawGroup(const Studio& studio, const Entry& thing, Size, const Setting&) {
    std::vector<Placement> members;
    for (const Entry& member : thing["group"].items()) members.push_back(makeThing(studio, member));
    // A view cuts off what lies outside its box.
    if (thing["view"])
        return {masked(std::move(members), Path::rectangle(thing["view"].box(), thing["radius"].number(0)))};
    // A body makes the group fit and stand by that box instead of by its bounds, so that a member
    // may reach beyond it without making the rest smaller.
    return {grouped(std::move(members)), thing["body"] ? thing["body"].box() : std::optional<Box>{}};
}

Depiction drawCard(const Studio& studio, const Entry& thing, Size size, const Setting&) {
    // The size may come from the room, so a card fills the room it is given and is 304 by 256 only
    // where there is neither.
    const Point extent = size.value_or(Point{304, 256});
    const CardFace face{studio.theme, Box::around({}, extent.x, extent.y), thing, thing["word"].text("")};
    Placement card = grouped({face.flatPlate(), face.inWell(studio, thing["card"])});
    // The caption is a thing of its own with the id "word", so it can be told from the rest of the
    // card.
    if (thing["word"]) card.group()->children.push_back(asThing(face.caption(thing["word"].text()), "word"));
    return {.content = std::move(card), .body = face.box, .sized = true};
}

}  // namespace

// A draw function can read only the options listed here and the placing keys, since kindOf()
// refuses all others. No option may share its name with a kind's key, or an entry that uses the
// option could be taken for that other kind.
const std::vector<ThingKind>& thingKinds() {
    static const std::vector<ThingKind> kinds = {
        {"picture", {"colour", "style"}, drawPicture},
        {"icon", {"colour"}, drawIcon},
        {"text", {"colour", "width"}, drawText},
        {"label", {"colour", "width"}, drawLabel},
        {"bubble", {"colour"}, drawBubble},
        {"shape", {"colour", "line", "thick", "dashed", "radius"}, drawShape},
        {"path", {"colour", "line", "thick", "dashed"}, drawPath},
        {"strokes", {"line", "thick"}, drawStrokes},
        {"cast", {"pose", "hold", "slot", "closeup", "zoom", "ring"}, drawCast},
        {"group", {"view", "radius", "body"}, drawGroup},
        {"grid", {"columns", "gap"}, drawGrid},
        {"count", {"of", "from", "columns", "gap"}, drawCount},
        {"card", {"word", "well", "panel", "beside", "round"}, drawCard},
        // A thing in any form, so that a short form or a parameter of the kit can be given an id or a place.
        {"thing",
         {},
         [](const Studio& studio, const Entry& thing, Size size, const Setting&) {
             // The inner thing fills a room of the wrapper's size about the origin, and the
             // wrapper is then placed like any other thing. Without a size there is no room, and
             // the inner thing keeps its own.
             const auto room = size ? Box::around({}, size->x, size->y) : std::optional<Box>{};
             return Depiction{.content = makeThing(studio, thing["thing"], {.room = room}), .sized = true};
         }},
    };
    return kinds;
}
