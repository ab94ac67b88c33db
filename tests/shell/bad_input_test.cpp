/*
 * Runs the whole course with a module file that is damaged, or leaves a lesson while its module is
 * still on the way. The damage is done in a CourseCopy, and ShellCourse is then built on that
 * folder and led through the screens by button names. A failure must stay within the one screen
 * that wanted the module.
 */
#include <gtest/gtest.h>

#include "shell_course.h"
#include "support/course_copy.h"

namespace {

const struct {
    std::string name;
    void (*apply)(CourseCopy&, const std::string& file);
} damages[] = {
    {"missing", [](CourseCopy& copy, const std::string& file) { copy.remove(file); }},
    {"empty", [](CourseCopy& copy, const std::string& file) { copy.write(file, ""); }},
    {"cut short", [](CourseCopy& copy, const std::string& file) { copy.truncate(file, copy.read(file).size() / 2); }},
    {"of another kind", [](CourseCopy& copy, const std::string& file) { copy.write(file, copy.read("snd/bat.mp3")); }},
};

}  // namespace

TEST(BadModule, LeavesItsScreenWithoutItAndTheButtonsWorking) {
    // The first list of clicks leads to the screen that wants the module. The single button after
    // it must still work there and lead to the given frame.
    const struct {
        std::string module;
        Lines wayIn;
        std::string wayOn;
        int frame;
    } screens[] = {
        {"in_ani", {}, "skip", 10},
        {"logo", {"skip"}, "uBtn_2", 30},
        {"Unit_5_1_3", {"skip", "uBtn_5", "lessBtn_5_1"}, "home_305_1", 84},
    };
    for (const auto& [module, wayIn, wayOn, frame] : screens) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(module + " is " + damage.name);
            CourseCopy copy;
            // The course asks for in_ani as soon as it is built, so the damage must come first.
            damage.apply(copy, module + ".module");
            ShellCourse course{copy.folder()};
            course.go(wayIn);
            course.tick(12);
            EXPECT_FALSE(course.find(module));

            course.go({wayOn});
            EXPECT_EQ(course.frame(), frame);
            // More than one fault would mean that the failed load was tried or reported again.
            EXPECT_EQ(course.faults().size(), 1u);
        }
    }
}

TEST(BadModule, IsAskedForAgainOnTheNextVisit) {
    CourseCopy copy;
    const std::string intact = copy.read("Unit_5_1_3.module");
    copy.remove("Unit_5_1_3.module");
    ShellCourse course{copy.folder()};
    course.go({"skip", "uBtn_5", "lessBtn_5_1"});
    course.tick();

    // The file comes back while the course is running. Only a new request on the second visit can
    // find it, so a remembered failure would show here.
    copy.write("Unit_5_1_3.module", intact);
    course.go({"home_305_1", "lessBtn_5_1"});
    course.tick();
    EXPECT_TRUE(course.shown("Unit_5_1_3"));
}

TEST(LeavingInMidLoad, NothingOfTheLessonIsSeenOrHeard) {
    ShellCourse course;
    // No tick is asked for between opening the lesson and going home, so the load is still
    // pending. The twelve ticks below give it time to arrive wrongly.
    course.go({"skip", "uBtn_5", "lessBtn_5_1", "home_305_1"});
    course.forgetEvents();
    course.tick(12);
    EXPECT_FALSE(course.find("Unit_5_1_3"));
    EXPECT_EQ(course.events(), Lines{});
    EXPECT_EQ(course.playing(), Lines{});
}

TEST(LeavingInMidLoad, ForTheOtherLessonShowsOnlyThatOne) {
    ShellCourse course;
    course.go({"skip", "uBtn_5", "lessBtn_5_1", "home_305_1", "lessBtn_5_2"});
    course.tick();
    EXPECT_FALSE(course.find("Unit_5_1_3"));
    EXPECT_TRUE(course.shown("Unit_5_4_6"));
}
