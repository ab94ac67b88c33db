/*
 * Keeps a tree of placements under one top group and finds things in it by id. A search goes step
 * by step down a dotted path and gives pointers into the tree with the ancestors of each, from
 * which positions in the scene are worked out. Acts then add keys to what was found, and a cut
 * takes out a stretch of the result.
 */
#include "scene/scene.h"

#include <deque>

#include "base/words.h"
#include "scene/cut.h"
#include "scene/drawing.h"

namespace {

using Found = Scene::Found;

// Everything inside, nearest first.
std::vector<Found> descendants(const Found& start, std::string_view namePrefix) {
    std::vector<Found> found;
    for (std::deque<Found> waiting{start}; !waiting.empty(); waiting.pop_front()) {
        Found inside = waiting.front();
        const bool figure = inside.thing->name.starts_with(figureName(""));
        Group* group = inside.thing->group();
        // A figure can be found, but its inner parts are not searched.
        if (!group || figure) continue;
        inside.ancestors.push_back(inside.thing);
        for (Placement& child : group->children) {
            inside.thing = &child;
            waiting.push_back(inside);
            if (child.name.starts_with(namePrefix)) found.push_back(inside);
        }
    }
    return found;
}

std::vector<Found> findInside(const Found& outer, const std::string& step) {
    const std::vector<Found> things = descendants(outer, thingName(""));
    const auto named = [&](const std::string& id) {
        return std::ranges::find_if(things, [&](const Found& one) { return one.thing->name == thingName(id); });
    };
    // An exact id comes first, so a thing whose id is literally "2-5" wins over the range.
    if (const auto one = named(step); one != things.end()) return {*one};

    std::vector<Found> members;
    const auto range = split(step, '-');
    const bool all = step == "*";
    if (all || (range.size() == 2 && toNumber(range[0]) && toNumber(range[1]))) {
        // For "*" the number of things is a sufficient upper limit, since the loop stops at the
        // first gap.
        const double last = all ? things.size() : *toNumber(range[1]);
        for (double number = all ? 1 : *toNumber(range[0]); number <= last; ++number) {
            const auto one = named(printed(number));
            // Members must be siblings numbered without a gap: "2-5" where just 1 to 4 exist gives
            // 2, 3 and 4.
            if (one == things.end() || (!members.empty() && one->ancestors != members[0].ancestors)) break;
            members.push_back(*one);
        }
    }
    if (!members.empty()) return members;

    std::vector<std::string> ids;
    for (const Found& one : things)
        if (const std::string id = one.thing->name.substr(1); !std::ranges::count(ids, id)) ids.push_back(id);
    throw ContentError(unknown("id", step, ids));
}

}  // namespace

Matrix Found::parentMatrix(double frame) const {
    Matrix matrix;
    for (const Placement* ancestor : ancestors) matrix = matrix * ancestor->motion.at(frame).matrix();
    return matrix;
}

Box Found::bounds(double frame) const {
    Placement unfaded = *thing;
    // On a copy its own fading is overridden, so a thing that has yet to come on still has a size.
    // Children that are faded out still add nothing.
    unfaded.motion.set(Channel::Alpha, frame - 1, 1);
    return parentMatrix(frame)(boundsOf(unfaded, frame));
}

Box Scene::Actor::spot(const std::string& part, double frame) const {
    return wrapper.parentMatrix(frame)(puppet->spot(figure(), part, frame));
}

void Scene::add(const Entry& things) {
    for (const Entry& thing : things.items()) add(makeThing(studio, thing, {.castActs = true}));
}

std::vector<Found> Scene::find(const std::string& ids) {
    std::vector<Found> all;
    for (const std::string& path : split(ids, ',')) {
        std::vector<Found> found{{.thing = &top}};
        for (const std::string& step : split(path, '.')) {
            std::vector<Found> inner;
            // Each step searches inside everything that the step before found, and fails if even
            // one of those lacks it.
            for (const Found& outer : found) std::ranges::copy(findInside(outer, step), std::back_inserter(inner));
            found = std::move(inner);
        }
        std::ranges::copy(found, std::back_inserter(all));
    }
    return all;
}

bool Scene::has(const std::string& ids) {
    try {
        return !find(ids).empty();
    } catch (const ContentError&) {
        return false;
    }
}

std::vector<Scene::Actor> Scene::actors() {
    std::vector<Actor> all;
    for (const Found& wrapper : descendants({.thing = &top}, figureName(""))) {
        const std::string who = wrapper.thing->name.substr(1);
        all.push_back({&studio.cast.at(who), who, wrapper});
    }
    return all;
}

Scene::Actor Scene::actorIn(const Found& thing) {
    for (const Actor& actor : actors())
        if (std::ranges::count(actor.wrapper.ancestors, thing.thing)) return actor;
    throw ContentError(quoted(thing.thing->name.substr(1)) + " is not one of the cast; only they can do this");
}

void Scene::replace(const std::string& role, std::optional<Placement> thing, double frame) {
    auto& things = top.group()->children;
    // The old thing is hidden, not erased, so earlier frames still show it. An index is kept
    // because adding to the list may move its elements; it holds as long as children are only
    // appended.
    if (const auto latest = latestOfRole.extract(role)) things[latest.mapped()].motion.set(Channel::Alpha, frame, 0);
    if (!thing) return;
    thing->motion.pose.alpha = 0;
    thing->motion.set(Channel::Alpha, frame, 1);
    // This is the index that the thing gets from the add below, so it must be noted first.
    latestOfRole[role] = things.size();
    add(std::move(*thing));
}

std::vector<Placement> Scene::cut(double from, double to, int start) const {
    return cutOut(top.group()->children, from, to, start);
}
