#pragma once

#include <optional>

#include "platform/timeline.h"
#include "scene/thing.h"

// Things, bottom first, with the motions that a script has given them so far. Times are frames.
class Scene {
public:
    // A thing that has been found. It is good until something is added to the scene or to a hand.
    struct Found {
        Placement* thing = nullptr;
        std::vector<const Placement*> ancestors;  // outermost first

        // From the coordinates of the thing's parent to the scene's.
        Matrix parentMatrix(double frame) const;
        Box bounds(double frame) const;
    };
    // One of the cast who can act.
    struct Actor {
        const Puppet* puppet = nullptr;
        std::string who;
        Found wrapper;

        Placement& figure() const { return wrapper.thing->group()->children.front(); }
        // In the scene's coordinates.
        Box spot(const std::string& part, double frame) const;
    };

    // `view` is the part of it that is seen.
    explicit Scene(const Studio& studio, const Box& view = stageArea) : studio(studio), view(view) {}

    // The things of a list, or one thing.
    void add(const Entry& things);
    void add(Placement thing) { top.group()->children.push_back(std::move(thing)); }

    // "kite", "train.door", "eggs.3", "eggs.2-5", "eggs.*", or several with commas between. Throws a ContentError where
    // there is none.
    std::vector<Found> find(const std::string& ids);
    bool has(const std::string& ids);
    std::vector<Actor> actors();
    // Throws a ContentError unless the thing is one of the cast.
    Actor actorIn(const Found& thing);

    // Shows `thing` from `frame` on, in place of the last one of its role ("ring", "bubble"); or nothing in its place.
    void replace(const std::string& role, std::optional<Placement> thing, double frame);

    // The stretch between two frames as the children of a timeline on which it begins on frame `start`. What is not
    // seen in it is left out, and so are the ids.
    std::vector<Placement> cut(double from, double to, int start = 1) const;
    std::vector<Placement> stillAt(double frame) const { return cut(frame, frame); }

    const Studio& studio;
    const Box view;

private:
    Placement top = grouped({});
    std::map<std::string, std::size_t> latestOfRole;
};

// The frames that so many seconds take.
inline double framesIn(double seconds) {
    return seconds * framesPerSecond;
}
