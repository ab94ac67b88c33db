// For a long run: MONKEY_EVENTS=1000000 MONKEY_SEED=7 build/asan/tests/course/course_tests --gtest_filter='Monkey.*'

#include "monkey.h"

#include <gmock/gmock.h>

#include <iostream>
#include <set>

#include "player/slide_navigator.h"
#include "setting.h"
#include "shell/screens.h"
#include "support/test_course.h"

namespace {

// How far the monkey has come. One that is stuck somewhere proves nothing.
struct Trail {
    std::set<std::string> modules;
    std::set<std::pair<std::string, int>> pages;
    bool sawFullScreen = false;

    // A loader with children holds a loaded module, and its first child is taken to be that
    // module's main timeline. Modules without a SlideNavigator count as seen but add no page.
    void note(Driver& course) {
        sawFullScreen |= course.stage().fullScreen() != nullptr;
        course.root()->walk([this](Instance& each) {
            if (each.kind() != Instance::Kind::Loader || each.children().empty()) return;
            Clip& main = static_cast<Clip&>(*each.children().front());
            modules.insert(main.module());
            if (const auto* slides = main.findState<SlideNavigator>()) pages.emplace(main.module(), slides->page());
        });
    }
};

TEST(Monkey, BreaksNothing) {
    const long events = setting("MONKEY_EVENTS", 30'000), seed = setting("MONKEY_SEED", 1);
    TestCourse course{shellModule};
    Monkey monkey{course.driver(), static_cast<unsigned>(seed)};
    Trail trail;
    // Some acts count no event and others several, so the rounds differ from the events, and the
    // last act may pass the limit.
    while (monkey.events() < events) {
        monkey.act();
        trail.note(course.driver());
        course.forgetEvents();
        // Stops at the first fault and prints the seed and the event count, which are enough to
        // run up to it again.
        ASSERT_THAT(course.faults(), testing::IsEmpty()) << "seed " << seed << ", event " << monkey.events();
    }
    std::cout << monkey.events() << " events on " << trail.pages.size() << " pages and in " << trail.modules.size()
              << " modules\n";
    // These hold for the usual 30,000 events. A much smaller MONKEY_EVENTS may fail here without
    // any fault in the course.
    EXPECT_GT(trail.pages.size(), 30u);
    EXPECT_TRUE(trail.sawFullScreen);
}

}  // namespace
