/*
 * Has several walkers go through the lessons of the course side by side, then puts questions to
 * their merged testimony: whether anything went wrong, and whether each class, wired target and
 * content file turned up. The walk is made once and shared by the tests, whichever of them runs
 * first.
 */
#include <gtest/gtest.h>

#include <future>

#include "catalogue/catalogue.h"
#include "walker.h"

namespace {

constexpr int walkers = 4;

// The first walker takes units 1, 5, 9 and so on, the second 2, 6, 10. Each has a course of its
// own, and the testimony is returned by value, so the threads share none of it.
Testimony walkUnitsFrom(int firstUnit) {
    Walker walker;
    for (int unit = firstUnit; unit <= unitCount; unit += walkers)
        for (int part = 1; part <= partsPerUnit; ++part) walker.walkLesson(unit, part);
    return walker.testimony();
}

// The first call makes the walk and the static keeps its result. get() throws again what a walker
// threw on its thread; the static then stays unset, and the next test to call this starts the walk
// anew.
const Testimony& wholeWalk() {
    static const Testimony whole = [] {
        std::vector<std::future<Testimony>> walks;
        for (int unit = 1; unit <= walkers; ++unit)
            walks.push_back(std::async(std::launch::async, walkUnitsFrom, unit));
        Testimony merged;
        for (auto& walk : walks) merged.merge(walk.get());
        return merged;
    }();
    return whole;
}

TEST(Walk, NothingGoesWrongOnAnyPage) {
    for (const std::string& wrong : wholeWalk().wrongs) ADD_FAILURE() << wrong;
}

TEST(Walk, EveryClipClassShows) {
    for (const auto& [name, code] : courseClasses().all())
        EXPECT_TRUE(wholeWalk().classes.contains(name)) << name.first << " never shows '" << name.second << "'";
}

TEST(Walk, EveryWiredTargetIsClicked) {
    for (const auto& [name, code] : courseClasses().all())
        for (const Outline::Target& target : code.outline.targets)
            EXPECT_TRUE(!target.wired() || wholeWalk().targets.contains({name, target.name}))
                << name.first << " never offers '" << name.second << "/" << target.name << "'";
}

TEST(Walk, EveryModuleIsLoadedAndEverySoundAndVideoPlayed) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtCourse())) {
        // The testimony names files relative to the course's folder, so paths are cut to that form
        // before they are compared.
        const std::string file = entry.path().lexically_relative(builtCourse());
        const bool isContent = file.ends_with(".module") || file.starts_with("snd/") || file.starts_with("video/");
        if (isContent && entry.is_regular_file()) {
            EXPECT_TRUE(wholeWalk().files.contains(file)) << file << " is never used";
        }
    }
}

}  // namespace
