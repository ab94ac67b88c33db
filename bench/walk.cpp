/*
 * Plays the whole course inside this process, in a window on a virtual screen, and times titles,
 * slides and frames. Walk clicks its way from the menu into a lesson and hands it to a Pupil,
 * whose calls to the Watcher tell it when to show the stage. The times add up over all lessons,
 * while the memory peak is taken for each and only the greatest is kept.
 */
#include <unistd.h>

#include <fstream>

#include "app/quiet.h"
#include "app/window.h"
#include "desktop/virtual_screen.h"
#include "measurements.h"
#include "pupil/pupil.h"
#include "shell/screens.h"
#include "support/test_course.h"

namespace {

// Shows the stage in the window wherever the program's loop would, but twice a tick, and times that.
class Walk final : public Pupil::Watcher {
public:
    // playLesson() starts from the menu, so the intro is skipped here.
    explicit Walk(Window& window) : window{window} { click(IntroScreen::skipButton); }

    void playLesson(int unit, int part) {
        const LessonPartScreen lesson = lessonPartScreen(unit, part);
        // The program's loop does this after a rest on the menu, so the lesson is timed from that
        // state.
        window.giveBackMemory();
        click(unitScreen(unit).button);
        // The button is painted with the pointer on it before the watch starts, so that only the
        // click is timed.
        course.hover(lesson.button);
        show();
        const Stopwatch watch;
        course.click(lesson.button);
        show();
        course.tick();  // which waits for the lesson's module
        show();
        titles.add(watch.milliseconds());
        Pupil{course.driver(), *this}.playThrough();
        // Otherwise the first page of the next lesson would count as a slide, timed from the end
        // of this one.
        sincePageDone.reset();
        click(lesson.homeButton);
        // If the lesson's button is showing, the way home led to the unit's screen, and the menu
        // is one click further.
        if (course.shown(lesson.button)) click(unitScreen(unit).homeButton);
    }

    Samples titles, slides, frames;

private:
    void pageDone() override { sincePageDone.emplace(); }
    void pageEntered(int) override {
        show();
        if (sincePageDone) slides.add(sincePageDone->milliseconds());
    }
    void acted(Action::Kind, const std::string&) override { show(); }
    void waited(int ticks) override {
        show();
        // Half way to the next tick, as on a screen that shows more pictures than there are ticks.
        show(0.5);
        // Tested for equality, so that a longer wait does not tidy again at each tick.
        if (ticks == framesPerSecond) window.tidy();
    }

    void click(std::string_view button) {
        course.click(button);
        for (int ticks = 1; ticks <= framesPerSecond; ++ticks) {
            course.tick();
            waited(ticks);
        }
    }

    void show(double fraction = 0) {
        const Stopwatch watch;
        // Only calls that painted count, since the others would pull the median down.
        if (window.show(course.driver().stage().marks(fraction))) frames.add(watch.milliseconds());
        course.driver().takeEvents();
    }

    Window& window;
    TestCourse course{shellModule};
    std::optional<Stopwatch> sincePageDone;
};

void reportWaits(const std::string& what, const Samples& waits, double budget) {
    report(what, waits.median(), budget, "ms");
    report("  the slowest of " + std::to_string(waits.count()), waits.most(), budget, "ms");
}

}  // namespace

void measureWalk() {
    VirtualScreen screen{screenWidth, screenHeight};
    // The window must open on the virtual screen, and the environment must be changed before SDL
    // can start threads.
    setenv("DISPLAY", screen.name().c_str(), 1);
    keepLibrariesQuiet();
    Window window;
    screen.resizeWindow(screenWidth, screenHeight);
    // Takes events until none comes for 200 ms, so that the new size holds before the first frame.
    for (SDL_Event event; SDL_WaitEventTimeout(&event, 200);) window.resized();

    Walk walk{window};
    std::pair<double, std::string> heaviest;
    for (int unit = 1; unit <= unitCount; ++unit) {
        for (int part = 1; part <= partsPerUnit; ++part) {
            std::ofstream{"/proc/self/clear_refs"} << 5;  // forgets the peak so far
            walk.playLesson(unit, part);
            const double peak = std::stod(statusOf(getpid(), "VmHWM")) / 1024;
            // Pairs compare by their first member, so the module's name goes along with its peak.
            heaviest = std::max(heaviest, {peak, lessonPartScreen(unit, part).module});
        }
    }
    reportWaits("click on a lesson to its painted title", walk.titles, 50);
    reportWaits("next to the painted slide", walk.slides, 25);
    note("a frame, painted and put on the screen", walk.frames.median(), "ms");
    report("  the 99th percentile of " + std::to_string(walk.frames.count()), walk.frames.percentile(99), 8, "ms");
    report("resident at the peak of the heaviest lesson, " + heaviest.second, heaviest.first, 110, "MiB");
}
