#pragma once

#include <map>
#include <string>

#include "base/entry.h"

// Things, cards, videos, clips and pages that are written once and used by name. Each is a map with "is", what it
// stands for, and perhaps "takes", its parameters with their defaults.
class Kit {
public:
    // Adds the values of a map. Fails where a name is taken.
    void add(const Entry& definitions);
    bool has(const std::string& name) const { return patterns.contains(name); }

    // What an entry stands for. "NAME" and {use: NAME, …} give that pattern, with its parameters filled in and the
    // entry's other keys laid over it; any other entry stands for itself.
    Entry expand(const Entry& entry) const;

private:
    std::map<std::string, Entry> patterns;
};
