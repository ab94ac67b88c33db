/*
 * Turns the pupil's progress into labelled shots. pageEntered() opens a page and must come first,
 * since the other callbacks work on the last page. An action can set the tick at which a key shot
 * is due; waited() takes it then, or a passing shot when the stage looks new, and cameToRest()
 * takes one more. Videos are noted on the way, and their stills are made in the background until
 * takeSections() collects them.
 */
#include "photographer.h"

#include <algorithm>

#include "player/slide_table.h"
#include "stills.h"

namespace {

constexpr int arrivalTicks = framesPerSecond, feedbackTicks = 7, passingTicks = 2 * framesPerSecond;

std::string describe(Action::Kind kind, const std::string& name) {
    switch (kind) {
        case Action::Kind::Start: return "start button";
        case Action::Kind::WrongAnswer: return "wrong answer " + name;
        case Action::Kind::RightAnswer: return "right answer " + name;
        case Action::Kind::Drag: return "dragging " + name;
        case Action::Kind::Draw: return "drawing";
        case Action::Kind::PlayVideo: return "play on " + std::filesystem::path(name).filename().string();
        case Action::Kind::Card:
        case Action::Kind::Again: break;
    }
    return name;
}

bool hasFeedback(Action::Kind kind) {
    using enum Action::Kind;
    return kind == Start || kind == WrongAnswer || kind == RightAnswer || kind == Card;
}

}  // namespace

Photographer::Photographer(Stage& stage, std::filesystem::path courseFolder)
    : stage(stage), courseFolder(std::move(courseFolder)) {}

std::vector<std::vector<Strip>> Photographer::takeSections() {
    std::vector<std::vector<Strip>> sections;
    for (Page& page : pages) {
        std::vector<Strip>& strips = sections.emplace_back();
        for (Shot& shot : worthShowing(std::move(page.shots)))
            strips.push_back({page.name + ": " + shot.label, {std::move(shot.picture)}});
        // Waits for the stills, and throws what making them threw.
        for (auto& stills : page.stills) std::ranges::move(stills.get(), std::back_inserter(strips));
    }
    return sections;
}

void Photographer::pageEntered(int page) {
    pages.push_back({.name = page == 0 ? "title" : pageLabel(page)});
    lastAction.clear();
    keyShotTick = arrivalTicks;
}

void Photographer::acted(Action::Kind kind, const std::string& name) {
    lastAction = describe(kind, name);
    pages.back().repeating |= kind == Action::Kind::Again;
    // Only the first action of its kind on a page sets a key shot.
    if (hasFeedback(kind) && pages.back().kindsShown.insert(kind).second)
        keyShotTick = kind == Action::Kind::Start ? arrivalTicks : feedbackTicks;
}

void Photographer::waited(int ticks) {
    noteVideos();
    // Has to match exactly: an empty keyShotTick equals no number, and a skipped tick would leave
    // the shot to cameToRest().
    if (ticks == keyShotTick) {
        shoot(Shot::Moment::Key, lastAction.empty() ? "as it arrives" : "just after " + lastAction);
    } else if (ticks % passingTicks == 0 && showsSomethingNew()) {
        const std::string since = lastAction.empty() ? "arriving" : lastAction;
        shoot(Shot::Moment::Passing, std::to_string(ticks / framesPerSecond) + " s after " + since);
    }
}

void Photographer::cameToRest() {
    // A key shot still due means that the rest came before its tick, so this one stands in for it.
    shoot(keyShotTick ? Shot::Moment::Key : Shot::Moment::Rest,
          lastAction.empty() ? "at rest" : "at rest after " + lastAction);
}

void Photographer::shoot(Shot::Moment moment, const std::string& label) {
    if (!pages.back().repeating) pages.back().shots.push_back({moment, label, camera.picture(), camera.sketch()});
    // Cleared on repeating pages too, where no shot is kept.
    keyShotTick.reset();
}

bool Photographer::showsSomethingNew() {
    const Image sketch = camera.sketch();
    // While the page has no shots, anything is new.
    return std::ranges::none_of(pages.back().shots, [&](const Shot& shot) { return looksAlike(shot.sketch, sketch); });
}

void Photographer::noteVideos() {
    stage.root()->walk([&](const Instance& each) {
        const Video* video = each.placement().as<Video>();
        // The set lasts for the whole module, so a video gets stills on its first page only.
        // std::async copies its arguments, so the work does not depend on the instance.
        if (video && videosSeen.insert(video->file).second)
            pages.back().stills.push_back(std::async(std::launch::async, stillsOf, courseFolder, *video));
    });
}
