#pragma once

#include <string_view>

#include "scene/thing.h"

// What a thing shows, before it is sized and placed.
struct Depiction {
    Placement content;
    // What is fitted to its size and put on its place; the content's bounds unless given.
    std::optional<Box> body;
    // It has read "size" itself, so it is only ever made smaller, to fit a room.
    bool sized = false;
};

// A kind of thing is known by its one key, such as "picture".
struct ThingKind {
    std::string_view key;
    std::vector<std::string_view> options;
    // `size` is the thing's width and height, as far as it or its room gives them.
    Depiction (*draw)(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);
};

const std::vector<ThingKind>& thingKinds();

// The map that a short form stands for: "ant", "violet kite", "shadow ball", "pelka wave", "4 red rose", a name from
// the kit, or a list, which is a group.
Entry spelledOut(const Studio& studio, const Entry& thing);

Depiction drawShape(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);
Depiction drawPath(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);
Depiction drawCast(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);
Depiction drawGrid(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);
Depiction drawCount(const Studio&, const Entry& thing, std::optional<Point> size, const Setting&);

// Fails where the path data is malformed.
Path pathOf(const Entry& data);
// A thing as something to hold, `size` across and about the origin.
Placement makeProp(const Studio& studio, const Entry& thing, double size);
