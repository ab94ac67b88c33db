/*
 * Turns a lesson to the slide that shows a given clip, finds the clip's own video players and
 * records a run until the clip rests. playThrough() is the centre: on each frame it empties the
 * course's event log, notes the players on show and ticks. Events are used up by this, so a test
 * that wants to see them must read them before the call.
 */
#include "media_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

std::ostream& operator<<(std::ostream& out, const Playthrough& run) {
    return out << "stop on " << run.stopFrame << ", sounds stopped on " << testing::PrintToString(run.soundStops)
               << ", " << run.players << " players";
}

MediaCourse::MediaCourse(std::string_view module, std::string_view path, const std::filesystem::path& folder)
    : TestCourse(module, folder) {
    clickNextUntilShown(path);
    forgetEvents();
}

std::vector<Instance*> MediaCourse::players(std::string_view path) {
    std::vector<Instance*> found;
    // Only direct children count; a player inside a nested clip is not found.
    for (const auto& child : instance(path).children())
        if (child->kind() == Instance::Kind::Video) found.push_back(child.get());
    return found;
}

VideoStatus MediaCourse::video(std::string_view path) {
    const std::vector<Instance*> found = players(path);
    if (found.size() != 1) throw std::runtime_error("'" + std::string(path) + "' does not show exactly one player");
    return videoStatusOf(*found.front());
}

Playthrough MediaCourse::playThrough(std::string_view path) {
    Playthrough run;
    std::set<std::uint64_t> seen;
    // The clip's frame count limits the loop, so a clip that never rests cannot hang the test; it
    // leaves stopFrame at 0.
    for (int left = clip(path).layout().frames; left > 0; --left) {
        // Adds the frame once for each stop, so two stops on frame 90 give {90, 90}. Without the
        // forgetting that follows, the next pass would count them again under a later frame.
        run.soundStops.insert(run.soundStops.end(), std::ranges::count(events(), "stopAllSounds"), frame(path));
        forgetEvents();
        // Counted by id: a player that stays on for many frames counts once, and one that replaces
        // it counts anew.
        for (const Instance* player : players(path)) seen.insert(player->id());
        if (!running(path)) {
            run.stopFrame = frame(path);
            break;
        }
        tick();
    }
    run.players = static_cast<int>(seen.size());
    return run;
}

void MediaCourse::leaveAndComeBack(std::string_view path) {
    click("pre_btn");
    // If the clip were still there one slide back, the return would find the old instance and
    // prove nothing about a fresh start.
    if (find(path)) throw std::runtime_error("'" + std::string(path) + "' has outlived its slide");
    forgetEvents();
    clickNextUntilShown(path);
}
