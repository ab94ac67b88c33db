/*
 * Turns paths into instances and drives the course by ticks and pointer events. Queries search the
 * display anew from the root; where nothing is found, find() gives null, shown() and reachable()
 * give false, and the others throw through fail(). Events are taken from the driver only when a
 * test asks for them, and go through collectEvents() into two logs, of which only the log of
 * faults outlives forgetEvents().
 */
#include "support/test_course.h"

#include <deque>
#include <functional>
#include <stdexcept>

#include "driver/reach.h"

namespace {

// Counted in ticks rather than by the clock, so a slow machine cannot cut a wait short.
constexpr int longestWait = 10 * 60 * framesPerSecond;

[[noreturn]] void fail(std::string_view path, std::string_view what) {
    throw std::runtime_error("'" + std::string(path) + "' " + std::string(what));
}

bool goesBy(const Instance& instance, std::string_view step) {
    const auto* clip = dynamic_cast<const Clip*>(&instance);
    return instance.name() == step ||
           (clip && (clip->isMainTimeline() ? clip->module() : clip->layout().className) == step);
}

// Goes breadth first, so the shallowest match is tried first. Where the rest of the path is not
// below that match, the search goes on: with "a/b", an "a" that holds no "b" does not end it.
Instance* findBelow(Instance& start, std::string_view path) {
    if (path.empty()) return &start;
    const std::string_view step = path.substr(0, path.find('/'));
    // For a last step such as "button_2", step.size() + 1 is 9 in a path of 8; without the min,
    // substr would throw.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    for (std::deque<Instance*> queue{&start}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children()) {
            if (Instance* found = goesBy(*child, step) ? findBelow(*child, rest) : nullptr) return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool tickUntil(Driver& course, const std::function<bool()>& done) {
    for (int waited = 0; waited < longestWait; ++waited) {
        if (done()) return true;
        course.tick();
    }
    return false;
}

}  // namespace

std::filesystem::path builtCourse() {
    return COURSE_CONTENT;
}

TestCourse::TestCourse(std::string_view module, const std::filesystem::path& folder) : course(folder) {
    course.open(module);
}

void TestCourse::tickUntilStopped(std::string_view path) {
    if (!tickUntil(course, [&] { return !clip(path).advancing(); })) fail(path, "never stops");
}

void TestCourse::tickUntilReachable(std::string_view path) {
    if (!tickUntil(course, [&] { return reachable(path); })) fail(path, "never comes within reach");
}

void TestCourse::drag(Point from, Point to) {
    course.move(from);
    course.press();
    if (to != from) course.move(to);
    course.release();
}

void TestCourse::drag(std::string_view item, std::string_view place) {
    const Point from = pointOf(item);
    // The grip may be off the item's middle, so the pointer travels the distance between the two
    // middles: gripped at x = 100, with middles at 110 and 300, it ends at 290.
    drag(from, from + instance(place).stageBox().centre() - instance(item).stageBox().centre());
}

void TestCourse::clickNextUntilShown(std::string_view path) {
    constexpr std::string_view next = "nxt_btn";
    constexpr int mostSlides = 100;
    for (int slide = 0; slide < mostSlides; ++slide) {
        // The result is ignored, because the lines below ask again which condition ended the wait.
        // A hidden button ends the search; an absent one already fails in instance().
        tickUntil(course, [&] { return shown(path) || !instance(next).holder()->advancing(); });
        if (shown(path)) return;
        if (!shown(next)) break;
        click(next);
    }
    fail(path, "is on no slide");
}

Instance* TestCourse::find(std::string_view path) {
    return course.root() ? findBelow(*course.root(), path) : nullptr;
}

Instance& TestCourse::instance(std::string_view path) {
    Instance* const found = find(path);
    if (!found) fail(path, "is not on the display");
    return *found;
}

Clip& TestCourse::clip(std::string_view path) {
    Clip* const found = dynamic_cast<Clip*>(&instance(path));
    if (!found) fail(path, "is no clip");
    return *found;
}

bool TestCourse::shown(std::string_view path) {
    const Instance* found = find(path);
    return found && found->showing();
}

bool TestCourse::reachable(std::string_view path) {
    const Instance* found = find(path);
    return found && reachablePoint(*found);
}

Point TestCourse::pointOf(std::string_view path) {
    const std::optional<Point> point = reachablePoint(instance(path));
    if (!point) fail(path, "is out of the pointer's reach");
    return *point;
}

void TestCourse::collectEvents() {
    for (std::string& event : course.takeEvents()) {
        // The copy has to come before the move, which gives the text away.
        if (event.starts_with("fault ")) faultLog.push_back(event);
        eventLog.push_back(std::move(event));
    }
}

const TestCourse::Lines& TestCourse::events() {
    collectEvents();
    return eventLog;
}

TestCourse::Lines TestCourse::heard() {
    constexpr std::string_view play = "play ";
    Lines files;
    for (const std::string& event : events())
        if (event.starts_with(play)) files.push_back(event.substr(play.size()));
    return files;
}

void TestCourse::forgetEvents() {
    collectEvents();
    eventLog.clear();
}

const TestCourse::Lines& TestCourse::faults() {
    collectEvents();
    return faultLog;
}
