#pragma once

#include <map>

#include "scene/scene.h"

// One verb done to one thing.
struct Act {
    Scene& scene;
    Scene::Found subject;
    std::vector<std::string> details;  // the words after the ids
    double from = 1, to = 1;

    Placement& thing() const { return *subject.thing; }
    // The frame at this share of the act's time.
    double at(double share) const { return from + (to - from) * share; }
    // These throw a ContentError where the detail is missing or of another kind.
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
};

struct Verb {
    double seconds;  // how long it takes, unless the act says
    void (*perform)(const Act&);
    // It has no subject, and finds every word after the verb in the details.
    bool takesAll = false;
};

using Verbs = std::map<std::string, Verb>;

Verbs comingAndGoingVerbs();
Verbs travelVerbs();
Verbs onTheSpotVerbs();
Verbs castVerbs();
Verbs pointingVerbs();

// All of them.
const Verbs& verbs();
