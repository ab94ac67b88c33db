#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/recipe.h"

// The poses of one puppet.
class PoseBook {
public:
    // A still may hold what would look frozen in a figure, such as an open mouth.
    enum class Use { Figure, Still };

    // Takes the sections of the file that `kinds` names. A later one adds to the poses of the earlier.
    PoseBook(const std::filesystem::path& file, const std::vector<std::string>& kinds);

    const std::string& firstPose() const { return first; }
    // Of a pose, or of several joined by "+". Throws a ContentError for an unknown one.
    Stance stance(const std::string& pose, const Skeleton& skeleton, Use use = Use::Figure) const;

private:
    void addPose(Recipe& recipe, const std::string& pose, const Skeleton& skeleton, Use use) const;

    std::string first;
    std::map<std::string, std::vector<Entry>> settings;
};
