/*
 * Collects what shows and sounds in a course, and notes what goes wrong. Each tick or click leads
 * to look(), which rebuilds `showing` and `running` from the tree of instances and adds to the
 * testimony. After a tick, the videos that ran before are also compared with those that run now,
 * to find ones cut short or talking at once. A video that a click removes is already gone from
 * `running` by the next tick, so it is not taken for a cut.
 */
#include "witness.h"

#include <algorithm>
#include <utility>

void Testimony::merge(Testimony other) {
    // Entries that both sides have stay behind in `other`, which is a copy and goes away with the
    // call.
    classes.merge(other.classes);
    files.merge(other.files);
    targets.merge(other.targets);
    wrongs.merge(other.wrongs);
}

void Witness::afterTick() {
    // Copied first, since look() replaces `running`.
    const RunningVideos before = running;
    look();
    checkForCuts(before);
    checkForOverlaps();
}

void Witness::afterClick() {
    // Counted before look(), so that videos first seen now carry the new number.
    ++clicks;
    look();
}

void Witness::acted(Action::Kind, const std::string& name) {
    // The pupil does not say whose target it was; he complains of any of the same name that he cannot reach.
    for (const ClipClasses::Name& owner : showing) seen.targets.emplace(owner, name);
    // Comes last because it rebuilds `showing`, and the action belongs to the classes that showed
    // before it.
    afterClick();
}

void Witness::look() {
    showing.clear();
    // Leaves `running` empty to be filled anew, and keeps the old entries so that noteVideo() can
    // carry their click counts over.
    const RunningVideos before = std::exchange(running, {});
    course.root()->walk([&](const Instance& each) {
        if (each.kind() == Instance::Kind::Video) noteVideo(each, before);
        if (each.placement().as<Shape>()) return;
        if (const auto* clip = dynamic_cast<const Clip*>(&each); clip && clip->showing()) noteClip(*clip);
    });
    seen.classes.insert(showing.begin(), showing.end());
    noteSounds();
}

void Witness::noteClip(const Clip& clip) {
    if (clip.isMainTimeline()) {
        showing.emplace_back(clip.module(), mainTimeline);
        seen.files.insert(clip.module() + ".module");
    } else if (!clip.layout().className.empty()) {
        showing.emplace_back(clip.module(), clip.layout().className);
    }
}

void Witness::noteVideo(const Instance& player, const RunningVideos& before) {
    const VideoStatus status = videoStatusOf(player);
    if (status.paused) return;
    seen.files.insert(status.file);
    const auto earlier = before.find(player.id());
    // A video keeps the click count from when it was first seen running. One first seen after
    // click 3 still has 3 after click 5, while one that starts then gets 5.
    running[player.id()] = {.status = status,
                            .startedByItself = player.placement().as<Video>()->startsByItself,
                            .clicksBefore = earlier == before.end() ? clicks : earlier->second.clicksBefore};
}

void Witness::noteSounds() {
    for (const std::string& file : course.playing()) seen.files.insert(file);
    for (const std::string& event : course.takeEvents())
        if (event.starts_with("fault ")) noteWrong(event);
}

void Witness::checkForCuts(const RunningVideos& before) {
    // A video with no more than a tick left may end within that tick. At 12 frames a second this
    // is about 0.083 s, and the extra thousandth takes up rounding.
    constexpr double lastTick = 1.001 / framesPerSecond;
    for (const auto& [id, video] : before) {
        const double left = video.status.duration - video.status.position;
        if (left > lastTick && !running.contains(id))
            noteWrong(video.status.file + " is removed " + std::to_string(left) + " s before its end");
    }
}

void Witness::checkForOverlaps() {
    const std::vector<std::string> heard = course.playing();
    std::map<int, std::string> speakers;  // by the clicks before their start
    for (const auto& [id, video] : running) {
        // Only videos that started by themselves and are heard right now count. Two with the same
        // click count started with no click between them, so the course itself let them overlap;
        // with counts of 3 and 4, a click came between and nothing is noted.
        if (!video.startedByItself || !std::ranges::count(heard, video.status.file)) continue;
        if (const auto [first, alone] = speakers.emplace(video.clicksBefore, video.status.file); !alone)
            noteWrong(video.status.file + " talks over " + first->second);
    }
}
