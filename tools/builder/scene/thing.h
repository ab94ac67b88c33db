#pragma once

#include <optional>

#include "scene/studio.h"

// A thing is whatever a lesson file puts in a scene: a picture, a text, one of the cast, a group of further things.
//
// As a placement it is three groups deep, so that its motions never disturb one another. The outer one is named by its
// id and lies on its anchor: its middle, or the middle of its foot where it stands "on" a point. The next makes
// gestures that come back to where they began. The innermost turns it to face left or right.

// Where a thing is being put.
struct Setting {
    // The box that it fills, unless it has a place or a size of its own.
    std::optional<Box> room;
    // Whether one of the cast is jointed, and named after itself, even without an id.
    bool castActs = false;
};

Placement makeThing(const Studio& studio, const Entry& entry, const Setting& setting = {});
// A thing of what is already drawn, anchored on its middle.
Placement asThing(Placement drawn, const std::string& id = {});

// The names that tell things, and the figures of the cast, from other placements.
inline std::string thingName(const std::string& id) {
    return "#" + id;
}
inline std::string figureName(const std::string& who) {
    return "@" + who;
}

inline Placement& gestureOf(Placement& thing) {
    return thing.group()->children.front();
}
inline Placement& facingOf(Placement& thing) {
    return gestureOf(gestureOf(thing));
}
