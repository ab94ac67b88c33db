#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

// One thing that a page offers a child to do.
struct Action {
    // In the order in which they are best done: what may move the page on comes after what cannot.
    enum class Kind { Start, WrongAnswer, Card, Drag, Draw, PlayVideo, RightAnswer, Again };
    // The placements from an instance up to the root, which stay the same when it is built anew.
    using Identity = std::vector<const Placement*>;

    Kind kind = Kind::Card;
    std::string name;
    Identity identity;
    // These two are good until the next tick or pointer event.
    const Instance* target = nullptr;
    const Instance* dropsOn = nullptr;
};

// What is live and showing now, in the order of its kinds and then of the member tables. The buttons that lead from
// page to page are not among it.
std::vector<Action> actionsOn(Instance& root);
