/*
 * Turns an entry of a lesson file into a placement. makeThing() spells a short form out into a
 * map, kindOf() finds the kind by its key, and that kind's draw function makes the content.
 * placeThing() then works out a scale, an anchor within the content and a position on the stage,
 * and anchored() wraps the content so that the anchor lands on the position. Groups and grids come
 * back to makeThing() for each of their members.
 */
#include "scene/thing.h"

#include "base/words.h"
#include "scene/drawing.h"
#include "scene/thing_kinds.h"

namespace {

const std::vector<std::string_view> placingKeys = {"id",      "at",   "on",   "box",   "size", "scale",
                                                   "stretch", "turn", "flip", "alpha", "pivot"};

Depiction drawMarker(const Studio&, const Entry&, std::optional<Point>, const Setting&) {
    return {.content = grouped({}), .sized = true};
}

// An entry with placing keys alone is a marker: it draws nothing, yet has a place and can have an
// id.
const ThingKind& kindOf(const Entry& thing) {
    static const ThingKind marker{.draw = drawMarker};
    const auto& kinds = thingKinds();
    const auto found = std::ranges::find_if(kinds, [&](const ThingKind& kind) { return bool(thing[kind.key]); });
    std::vector<std::string_view> keys;
    if (found == kinds.end()) {
        for (const ThingKind& kind : kinds) keys.push_back(kind.key);
    } else {
        keys = found->options;
        keys.push_back(found->key);
    }
    // The key of a second kind is not among the options of the first, so "picture" and "text"
    // cannot stand in one entry.
    thing.allowOnly(keys, placingKeys);
    return found == kinds.end() ? marker : *found;
}

std::optional<Point> sizeOf(const Entry& thing) {
    const Entry size = thing["size"];
    if (!size) return {};
    const Point given = size.isList() ? size.point() : Point{size.number(), size.number()};
    if (given.x <= 0 || given.y <= 0) size.fail("give a size above 0");
    return given;
}

// A body of 200 by 100 in a size of 100 by 100 gives the factors 0.5 and 1: all of it is scaled by
// 0.5, or each way by its own factor with "stretch". What has sized itself is not enlarged to fill
// a room unless it is stretched. "scale" multiplies the result in every case.
Point scaleToFit(const Entry& thing, const Depiction& drawn, const Box& body, std::optional<Point> size, bool inRoom) {
    const double extra = thing["scale"].number(1);
    if (!size || body.empty() || (drawn.sized && !inRoom)) return {extra, extra};
    const Point stretch{size->x / body.width, size->y / body.height};
    if (thing["stretch"].flag()) return stretch * extra;
    const double fit = std::min(stretch.x, stretch.y);
    return Point{1, 1} * extra * (drawn.sized ? std::min(fit, 1.0) : fit);
}

Placement anchored(Placement content, Point anchor, Point scale, Point position, const std::string& id) {
    Placement fitted = grouped({std::move(content)});
    // This brings the scaled anchor to the origin, so the groups around it turn and flip about the
    // anchor.
    fitted.motion.pose = {.x = -anchor.x * scale.x, .y = -anchor.y * scale.y, .scaleX = scale.x, .scaleY = scale.y};
    Placement thing = moved(grouped({grouped({grouped({std::move(fitted)})})}), position);
    if (!id.empty()) thing.name = thingName(id);
    return thing;
}

Placement placeThing(const Studio& studio, const Entry& thing, const Setting& setting) {
    const ThingKind& kind = kindOf(thing);
    const Entry at = thing["on"] ? thing["on"] : thing["at"];
    // A point of its own sets a thing free from the setting's room, so it is not fitted to that
    // room either.
    const std::optional<Box> room = thing["box"] ? thing["box"].box() : at ? std::optional<Box>{} : setting.room;
    std::optional<Point> size = sizeOf(thing);
    const std::optional<Point> roomSize = room ? Point{room->width, room->height} : std::optional<Point>{};

    Depiction drawn = kind.draw(studio, thing, size ? size : roomSize, setting);
    const Box body = drawn.body.value_or(boundsOf(drawn.content));
    // A size that the draw function has already used must not be applied twice; from here on only
    // the room limits such a thing.
    if (!size || drawn.sized) size = roomSize;
    const Point scale = scaleToFit(thing, drawn, body, size, room.has_value());

    Point anchor = body.centre();
    if (thing["on"]) anchor.y = body.bottom();
    // With neither a point nor a room, its anchor stays where it was drawn.
    Point position = at ? at.point() : room ? room->centre() : anchor;
    if (thing["pivot"]) {
        // The same place on the stage, but turning about another point of it.
        const Point pivot = thing["pivot"].point();
        // The offset is divided by the scale because the anchor is measured in the content: at
        // scale 2, a pivot 50 below the position moves the anchor down by 25.
        anchor = anchor + Point{(pivot.x - position.x) / scale.x, (pivot.y - position.y) / scale.y};
        position = pivot;
    }

    const std::string id = thing["id"].text(setting.castActs ? thing["cast"].text("") : "");
    Placement placed = anchored(std::move(drawn.content), anchor, scale, position, id);
    placed.motion.pose.turn = thing["turn"].number(0);
    placed.motion.pose.alpha = thing["alpha"].number(1);
    if (thing["flip"].flag()) facingOf(placed).motion.pose.scaleX = -1;
    return placed;
}

}  // namespace

Placement makeThing(const Studio& studio, const Entry& entry, const Setting& setting) {
    return entry.blame([&] { return placeThing(studio, spelledOut(studio, entry), setting); });
}

// The middle is both anchor and position, and the scale is 1, so the drawing does not move.
Placement asThing(Placement drawn, const std::string& id) {
    const Point middle = boundsOf(drawn).centre();
    return anchored(std::move(drawn), middle, {1, 1}, middle, id);
}

Placement makeProp(const Studio& studio, const Entry& thing, double size) {
    return makeThing(studio, thing, {.room = Box::around({}, size, size)});
}

// "red shadow ball" is taken word by word: "shadow ball" becomes the picture "ball" with the style
// "shadow", and then the colour is added. "4 red rose" becomes a count of 4 of "red rose", which
// is spelled out later, for each member.
Entry spelledOut(const Studio& studio, const Entry& entry) {
    const Entry thing = studio.kit.expand(entry);
    if (thing.isList()) return thing.mapHere().with("group", thing);
    if (thing.isMap()) return thing;

    const std::string text = thing.text();
    const std::size_t space = text.find(' ');
    const Entry first = thing.wordHere(text.substr(0, space));
    if (space == text.npos) return thing.mapHere().with(studio.cast.contains(text) ? "cast" : "picture", thing);

    const Entry rest = thing.wordHere(trimmed(text.substr(space)));
    if (toNumber(first.text())) return thing.mapHere().with("count", first).with("of", rest);
    if (studio.cast.contains(first.text())) return thing.mapHere().with("cast", first).with("pose", rest);
    // A first word that is no number, cast member or colour is passed on as a style without a
    // check; for a picture, finishOf() rejects an unknown one.
    return spelledOut(studio, rest).with(studio.theme.isColour(first.text()) ? "colour" : "style", first);
}
