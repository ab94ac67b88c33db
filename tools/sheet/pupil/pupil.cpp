/*
 * Drives a course through its pages with pointer strokes. On each page it alternates between
 * ticking until all is at rest and doing one action from a freshly made list, until none is left
 * or the page has changed; then it presses on to the next page. Actions done and actions out of
 * reach are remembered by identity, because the instances themselves may be replaced between
 * strokes. Troubles are collected as complaints and do not stop the run.
 */
#include "pupil/pupil.h"

#include <algorithm>
#include <utility>

#include "driver/reach.h"
#include "player/slide_navigator.h"

namespace {

// Three minutes, counted in ticks.
constexpr int longestWait = 3 * 60 * framesPerSecond;
constexpr Point offTheStage{-1, -1};

std::vector<Point> zigzagAbout(Point middle) {
    return {middle + Point{-120, 80}, middle + Point{-40, -80}, middle + Point{40, 80}, middle + Point{120, -80}};
}

// A target that is itself playing may be gone by the time all has come to rest.
bool isFleeting(const Action& action) {
    const auto* clip = dynamic_cast<const Clip*>(action.target);
    return clip && clip->advancing();
}

}  // namespace

void Pupil::playThrough() {
    if (!course.root()) return;
    do playPage();
    while (turnPage());
}

void Pupil::playPage() {
    page = shownPage();
    done.clear();
    watcher.pageEntered(page);
    do waitForRest();
    while (doNextAction([](const Action&) { return true; }) && shownPage() == page);
    // The exchange also empties the map, so the next page starts with nothing out of reach.
    for (const auto& [identity, name] : std::exchange(outOfReach, {})) complain("no press reaches " + name);
    watcher.pageDone();
}

// True only if the page number has risen, which is what makes playThrough end: a page that stays,
// or a missing or hidden next button, stops it.
bool Pupil::turnPage() {
    // One lesson's round button leads on by itself.
    if (shownPage() > page) return true;
    const Instance* next = lesson() ? lesson()->child(nxt_btn.name) : nullptr;
    if (!next || !next->showing()) return false;
    if (const auto point = reachablePoint(*next)) stroke({*point});
    if (shownPage() <= page) complain("next does not lead on");
    return shownPage() > page;
}

void Pupil::waitForRest() {
    int ticks = 0;
    do {
        course.tick();
        watcher.waited(++ticks);
        // After a second of waiting, a target that is itself playing gets its press before it can
        // vanish. The count then starts anew, so the limit holds from the last such action.
        if (ticks == framesPerSecond && doNextAction(isFleeting)) ticks = 0;
    } while (patience.worthWaiting(*course.root()) && ticks < longestWait);
    if (ticks == longestWait) complain("it never comes to rest");
    watcher.cameToRest();
}

// Does at most one action and returns at once, since the stroke makes the target pointers in the
// rest of the list stale.
bool Pupil::doNextAction(bool (*wanted)(const Action&)) {
    std::vector<Action> actions = actionsOn(*course.root());
    std::erase_if(actions, [&](const Action& action) { return done.contains(action.identity) || !wanted(action); });
    // The search for a point is slow where there is none, and another action may yet uncover one.
    std::ranges::stable_partition(actions, [&](const Action& action) { return !outOfReach.contains(action.identity); });
    for (const Action& action : actions) {
        if (perform(action)) {
            done.insert(action.identity);
            // Reached after all, so playPage must not complain of it.
            outOfReach.erase(action.identity);
            watcher.acted(action.kind, action.name);
            return true;
        }
        outOfReach.emplace(action.identity, action.name);
    }
    return false;
}

bool Pupil::perform(const Action& action) {
    if (action.kind == Action::Kind::Draw) {
        // A drawing needs no reachable point on a target: the zigzag is laid about the middle of
        // the stage.
        stroke(zigzagAbout(stageArea.centre()));
        return true;
    }
    const std::optional<Point> point = reachablePoint(*action.target);
    if (!point) return false;
    // The release point keeps the grip's offset, so that centre lands on centre: with centres
    // (100, 100) and (300, 200), a press at (110, 95) is let go at (310, 195).
    if (action.dropsOn)
        stroke({*point, *point + action.dropsOn->stageBox().centre() - action.target->stageBox().centre()});
    else
        stroke({*point});
    return true;
}

// Needs at least one point. One makes a click, more make a drag; the pointer is then parked off
// the stage, so that it rests on nothing there.
void Pupil::stroke(const std::vector<Point>& points) {
    course.move(points.front());
    course.press();
    for (std::size_t index = 1; index < points.size(); ++index) course.move(points[index]);
    course.release();
    course.move(offTheStage);
}

void Pupil::complain(const std::string& what) {
    complained.push_back("on page " + std::to_string(page) + " " + what);
}

// If several clips hold a navigator, the last one in the walk is taken.
Clip* Pupil::lesson() {
    Clip* found = nullptr;
    course.root()->walk([&](Instance& each) {
        if (auto* clip = dynamic_cast<Clip*>(&each); clip && clip->findState<SlideNavigator>()) found = clip;
    });
    return found;
}

int Pupil::shownPage() {
    const Clip* clip = lesson();
    return clip ? clip->findState<SlideNavigator>()->page() : 0;
}
