#pragma once

#include <map>
#include <string>

#include "art/reach.h"
#include "art/skeleton.h"
#include "base/entry.h"

// What a pose changes in the rest stance.
class Recipe {
public:
    // Adds one key of a pose, which overrules what came before. Fails for what the skeleton lacks.
    void add(const Entry& setting, const Skeleton& skeleton);
    // Its lowest point is on the ground, unless the body has been moved off it.
    Stance stance(const Skeleton& skeleton) const;

private:
    struct Shift {
        double turn = 0;
        Point by;
    };

    void addArm(const Entry& arm, const std::string& side, bool mirrored, const Skeleton& skeleton);
    void addLeg(const Entry& leg, const std::string& side, bool mirrored, const Skeleton& skeleton);
    void addLimb(const Entry& limb, const std::vector<std::string>& parts, bool mirrored, const Skeleton& skeleton);
    void addPart(const std::string& part, const Entry& value, bool mirrored, const Skeleton& skeleton);

    std::map<std::string, Shift> shifts;
    std::map<std::string, std::string> choices;
    std::map<std::string, Reach> reaches;  // by side
};
