/*
 * Reads the named poses of a puppet and turns one, or a mixture, into a stance. The constructor
 * gathers the settings of each pose in file order; addPose() feeds them to a Recipe, in which a
 * later setting overrules an earlier one. Order is thus what decides between poses, both across
 * sections and in "sit+wave".
 */
#include "art/pose_book.h"

#include "base/words.h"

PoseBook::PoseBook(const std::filesystem::path& file, const std::vector<std::string>& kinds) {
    const Entry sections = Entry::load(file);
    for (const std::string& kind : kinds) {
        const Entry section = sections[kind];
        for (const Entry& pose : section.values()) {
            if (first.empty()) first = pose.key();
            std::vector<Entry>& known = settings[pose.key()];
            // Appending keeps the settings of earlier kinds, and lets those of a later kind
            // overrule them.
            known.insert(known.end(), pose.values().begin(), pose.values().end());
        }
    }
}

Stance PoseBook::stance(const std::string& pose, const Skeleton& skeleton, Use use) const {
    Recipe recipe;
    addPose(recipe, pose, skeleton, use);
    return recipe.stance(skeleton);
}

void PoseBook::addPose(Recipe& recipe, const std::string& pose, const Skeleton& skeleton, Use use) const {
    for (const std::string& name : split(pose, '+')) {
        if (!settings.contains(name)) throw ContentError(unknown("pose", name, keysOf(settings)));
        for (const Entry& setting : settings.at(name)) {
            if (setting.key() == "like")
                setting.blame([&] { addPose(recipe, setting.text(), skeleton, use); });
            else if (setting.key() != "still")
                recipe.add(setting, skeleton);
            else if (use == Use::Still)
                for (const Entry& extra : setting.values()) recipe.add(extra, skeleton);
        }
    }
}
