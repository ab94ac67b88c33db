#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

// The folder of the built course.
std::filesystem::path builtCourse();

// The built course, played as the child plays it: by the pointer and by time.
//
// A path names an instance by steps, as in "ani_1_41/button_2". Each step is an instance name, a class name or the name
// of a loaded module, at any depth below the step before; the shallowest match counts. The empty path is the root.
// Where a path leads nowhere, or a click cannot reach its instance, the test fails by an exception.
class TestCourse {
public:
    using Lines = std::vector<std::string>;

    explicit TestCourse(std::string_view module, const std::filesystem::path& folder = builtCourse());

    void tick(int count = 1) { course.tick(count); }
    // Ticks until that clip has stopped.
    void tickUntilStopped(std::string_view path = "");
    // Ticks until a press can reach that instance.
    void tickUntilReachable(std::string_view path);

    void hover(std::string_view path) { course.move(pointOf(path)); }
    void click(std::string_view path) { clickAt(pointOf(path)); }
    void clickAt(Point point) { drag(point, point); }
    void drag(Point from, Point to);
    // Lets go of the item with the middle of its box on the middle of the place's.
    void drag(std::string_view item, std::string_view place);
    // Goes from slide to slide of a lesson, letting each play to its stop, until that instance shows.
    void clickNextUntilShown(std::string_view path);

    // These are good until the next tick or pointer event.
    Instance* find(std::string_view path);  // null where there is none
    Instance& instance(std::string_view path);
    Clip& clip(std::string_view path = "");

    int frame(std::string_view path = "") { return clip(path).frame(); }
    bool running(std::string_view path = "") { return clip(path).running(); }
    // Whether it is there, with neither it nor an ancestor hidden.
    bool shown(std::string_view path);
    bool reachable(std::string_view path);
    Point pointOf(std::string_view path);
    Cursor cursor() { return course.stage().cursor(); }

    Lines playing() { return course.playing(); }
    // What has happened since the opening or the last forgetEvents(), in the probe's words.
    const Lines& events();
    // The files of those events that play a sound.
    Lines heard();
    void forgetEvents();
    // All since the opening, forgotten or not.
    const Lines& faults();

    Driver& driver() { return course; }

private:
    void collectEvents();

    Driver course;
    Lines eventLog, faultLog;
};
