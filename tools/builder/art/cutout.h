#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/skeleton.h"
#include "module/layout.h"

// A puppet's drawing, cut into the pieces that move or change on their own.
struct Cutout {
    // In its rest stance. A joint's group has the joint's name, and an option's group is named "choice: option".
    Placement figure;
    Skeleton skeleton;  // without spots
    // The sections of the cast's data that apply to it, the most general first.
    std::vector<std::string> kinds;
};

struct Option {
    std::string choice, name;
};

// Reads NAME.svg, and puts the cast's props in its slots.
Cutout cutOut(const std::filesystem::path& cast, const std::string& name);

// The option whose group has this name, if it is one.
std::optional<Option> optionNamed(const std::string& name);

// A figure without tracks, as one picture.
Placement flattened(const Placement& figure, const std::string& name);

// The joint that carries what is in a slot, and the choice among the cast's own props there.
inline std::string jointOfSlot(const std::string& slot) {
    return "slot-" + slot;
}
inline std::string choiceOfSlot(const std::string& slot) {
    return "prop-" + slot;
}
