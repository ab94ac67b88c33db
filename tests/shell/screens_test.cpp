/*
 * Walks from the menu to a unit screen, on to a lesson part and back, checking the frame, the
 * offered buttons and the events at each step. A Route holds what one such walk should meet, and
 * the two expect functions compare it with the course right after go. Their order matters: the
 * second one ticks to let the lesson arrive, and the click on its home button follows.
 */
#include <gmock/gmock.h>

#include "shell_course.h"

using testing::UnorderedElementsAre;

namespace {

Names menuButtons() {
    Names names{"in_start"};
    for (int unit = 1; unit <= 30; ++unit) names.insert("uBtn_" + std::to_string(unit));
    return names;
}

// The names are written out because no rule yields them from the unit number. Unit 1 goes home by
// "home_1" but unit 3 by "home_303_2", and unit 30 loads Unit_29_7_9.
struct Route {
    std::string unit;
    int unitFrame = 0;
    std::string unitHome, lessonButton;
    int lessonFrame = 0;
    std::string lessonHome, loaderClass, module;
};

// One for each way in which the screens and their loaders are named.
// clang-format off
const Route routes[] = {
    {"1",   11, "home_home", "lessBtn_1_1",   18, "home_1",      "loader_1_13",     "Unit_1_1_3"},
    {"1",   11, "home_home", "lessBtn_1_2",   24, "home_2",      "loader_2_14",     "Unit_1_4_6"},
    {"2",   30, "home_home", "lessBtn_2_1",   36, "home_3",      "loader_u_2_1_15", "Unit_2_1_3"},
    {"2",   30, "home_home", "lessBtn_2_2",   42, "home_4",      "loader_u_2_2_16", "Unit_2_4_6"},
    {"3",   48, "home_303",  "lessBtn_3_2",   60, "home_303_2",  "loader_3_2_18",   "Unit_3_4_6"},
    {"5",   84, "home_305",  "lessBtn_5_2",   96, "home_305_2",  "loader_5_2_22",   "Unit_5_4_6"},
    {"6",  102, "home_306",  "lessBtn_6_1",  108, "home_306_1",  "loade_6_1_23",    "Unit_6_1_3"},
    {"29", 516, "home_3029", "lessBtn_29_2", 528, "home_3029_2", "loade_29_2_70",   "Unit_29_4_6"},
    {"30", 534, "home_3030", "lessBtn_30_1", 540, "home_3030_1", "loade_30_1_71",   "Unit_29_7_9"},
    {"30", 534, "home_3030", "lessBtn_30_2", 546, "home_3030_2", "loade_30_2_72",   "vocabulary"},
};
// clang-format on

void expectUnitScreen(ShellCourse& course, const Route& route) {
    EXPECT_EQ(course.frame(), route.unitFrame);
    // The whole list is compared, so it must hold only what the last go caused. Coming back from a
    // lesson may add no load.
    EXPECT_EQ(course.events(), Lines{"stopAllSounds"});
    EXPECT_EQ(course.offered(),
              (Names{route.unitHome, "lessBtn_" + route.unit + "_1", "lessBtn_" + route.unit + "_2"}));
}

void expectLessonPartScreen(ShellCourse& course, const Route& route) {
    EXPECT_EQ(course.frame(), route.lessonFrame);
    // The request is made on entry, but the lesson can be seen only after the tick below.
    EXPECT_THAT(course.events(), UnorderedElementsAre("stopAllSounds", "load " + route.module));
    course.tick();
    EXPECT_TRUE(course.shown(route.loaderClass + "/" + route.module));
    // The plate has no handler, so the child must never be able to press it.
    EXPECT_TRUE(course.shown("home"));
    // The sets must be equal, so the plate that was just found on screen may not be among the
    // buttons.
    EXPECT_EQ(course.offered(), Names{route.lessonHome});
}

}  // namespace

TEST(UnitMenu, IsWholeAtOnceAndStopsSoundsOnlyOnEntry) {
    ShellCourse course;
    course.forgetEvents();
    // A click alone leaves the timeline on the frame where it lands, here 5, whereas go ends on
    // the stop at 10. The menu must already be complete on 5.
    course.click("skip");
    EXPECT_EQ(course.frame(), 5);
    EXPECT_EQ(course.offered(), menuButtons());
    EXPECT_THAT(course.events(), UnorderedElementsAre("stopAllSounds", "load logo"));

    // Cleared so that a second stopAllSounds on the way from 5 to 10 would show.
    course.forgetEvents();
    course.tickUntilStopped();
    EXPECT_EQ(course.frame(), 10);
    EXPECT_EQ(course.events(), Lines{});
    EXPECT_TRUE(course.shown("logo_loader_12/logo"));
}

// All in one run, so that a handler piled up or lost on an earlier visit shows on a later one.
TEST(Screens, LeadToEachLessonAndBackToTheSameMenu) {
    ShellCourse course;
    course.go({"skip"});
    for (const Route& route : routes) {
        SCOPED_TRACE(route.module);
        course.go({"uBtn_" + route.unit});
        // The second visit must request the module anew and meet the same buttons as the first.
        for (int visit = 0; visit < 2; ++visit) {
            expectUnitScreen(course, route);
            course.go({route.lessonButton});
            expectLessonPartScreen(course, route);
            course.go({route.lessonHome});
        }
        course.go({route.unitHome});
        EXPECT_EQ(course.frame(), 10);
        EXPECT_EQ(course.offered(), menuButtons());
    }
    EXPECT_EQ(course.faults(), Lines{});
}

TEST(LessonPartScreen, KeepsNeitherSoundNorSlideOfAVisit) {
    ShellCourse course;
    course.go({"skip", "uBtn_1", "lessBtn_1_2"});
    course.tick();
    course.clickNextUntilShown("a_1_6");
    course.click("a_1_6/a");
    EXPECT_THAT(course.playing(), testing::Contains("snd/a_ant.mp3"));
    // Paging through the lesson moves its own timeline and not the shell's, which stays on the
    // lesson's screen.
    EXPECT_EQ(course.frame(), 24);

    course.go({"home_2"});
    EXPECT_EQ(course.playing(), Lines{});
    EXPECT_FALSE(course.find("Unit_1_4_6"));

    course.go({"lessBtn_1_2"});
    course.tick();
    // The lesson is back on its first frame, and with no slide before it there is no button to go
    // back.
    EXPECT_EQ(course.frame("Unit_1_4_6"), 1);
    EXPECT_FALSE(course.shown("pre_btn"));
}
