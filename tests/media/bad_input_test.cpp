/*
 * Runs lessons whose files are missing or damaged, and lessons left in the middle of a load, drag,
 * stroke or full-screen video, and checks that timelines keep their frames and that nothing
 * lingers from the page left. Files are damaged in a CourseCopy before a MediaCourse is built on
 * its folder. Where the name of a clip's video file is needed, an intact course is asked first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "media_course.h"
#include "support/course_copy.h"

namespace {

// Turns the slide back while the mouse button is held, which only a timeline can do.
void leaveWithTheButtonHeld(MediaCourse& course, Point from) {
    course.driver().move(from);
    course.driver().press();
    course.driver().move(from + Point{30, 30});
    // The jump falls between two moves of one press, so the last move and the release arrive after
    // the slide has changed.
    course.clip().playFrom(1);
    course.driver().move(from + Point{60, 60});
    course.driver().release();
}

}  // namespace

TEST(BadVideo, ChangesNoFrameOrStop) {
    const struct {
        std::string why;
        void (*damage)(CourseCopy&, const std::string& file);
    } cases[] = {
        {"missing", [](CourseCopy& copy, const std::string& file) { copy.remove(file); }},
        {"empty", [](CourseCopy& copy, const std::string& file) { copy.write(file, ""); }},
        {"cut short", [](CourseCopy& copy, const std::string& file) { copy.truncate(file, 100); }},
    };
    MediaCourse intact{"Unit_24_1_3", "ani_3_25"};
    // video() throws unless the clip shows exactly one player, so the clip runs for a while before
    // it is asked.
    intact.tick(100);
    const std::string file = intact.video("ani_3_25").file;

    for (const auto& [why, damage] : cases) {
        CourseCopy copy;
        damage(copy, file);
        MediaCourse course{"Unit_24_1_3", "ani_3_25", copy.folder()};
        // These are the numbers that the intact clip gives in
        // VideoClip.PlaysThroughItsPlayersToItsStop, so a bad file may cost neither a frame, a
        // sound stop nor a player.
        EXPECT_EQ(course.playThrough("ani_3_25"), (Playthrough{188, {90, 128, 157, 188}, 3})) << why;
        EXPECT_EQ(course.faults().size(), 1u) << why;
    }
}

TEST(BadVideo, DoesNotHoldUpTheParentMove) {
    MediaCourse intact{"Unit_19_1_3", "unt_1_21"};
    intact.tickUntilReachable("ani_1_39");
    CourseCopy copy;
    copy.remove(intact.video("ani_1_39").file);

    MediaCourse course{"Unit_19_1_3", "unt_1_21", copy.folder()};
    course.tickUntilReachable("ani_1_39");
    // Aims at frame 152 of the child whatever frame it became reachable on: from frame 2 it would
    // tick 150 times.
    course.tick(152 - course.frame("ani_1_39"));
    EXPECT_EQ(course.frame("unt_1_21"), 4);
}

TEST(MissingPracticeModule, LeavesItsPageAsLaidOutAndTheOthersWorking) {
    CourseCopy copy;
    copy.remove("number_writing_14.module");
    MediaCourse course{"Unit_10_1_3", "con_loader_2_17", copy.folder()};

    course.click("btn_14");
    course.tick();
    EXPECT_TRUE(course.shown("lod_01_26"));
    EXPECT_FALSE(course.find("number_writing_14"));
    EXPECT_EQ(course.faults().size(), 1u);

    course.click("btn_15");
    course.tick();
    EXPECT_TRUE(course.shown("number_writing_15"));
}

TEST(LeavingAPage, InMidLoadDropsTheModule) {
    MediaCourse course{"Unit_10_1_3", "con_loader_2_17"};
    course.click("btn_14");
    // No tick separates the two clicks, so the second page is chosen while the first one's module
    // is still being loaded. A load that outlived its page would bring number_writing_14 back on
    // the next tick.
    course.click("btn_15");
    course.tick();
    EXPECT_FALSE(course.find("number_writing_14"));
    EXPECT_TRUE(course.shown("number_writing_15"));
}

TEST(LeavingAPage, InMidDragEndsTheDrag) {
    MediaCourse course{"Unit_15_4_6", "match_23"};
    const Point home = course.instance("drag_1").position();
    leaveWithTheButtonHeld(course, course.pointOf("drag_1"));

    course.clickNextUntilShown("match_23");
    // The button is up by now, so a drag that had survived the change of slides would show itself
    // by pulling drag_1 to 600, 300.
    course.driver().move({600, 300});
    EXPECT_EQ(course.instance("drag_1").position(), home);
    EXPECT_EQ(course.faults(), Lines{});
}

TEST(LeavingAPage, InMidStrokeEndsTheStroke) {
    MediaCourse course{"Unit_10_1_3", "con_loader_2_17"};
    course.click("btn_16");
    // Taken before anything is drawn. A stroke that lived on would stretch this box towards the
    // later pointer position, 2000, 2000.
    const Box blank = course.instance("trac_30").stageBox();
    leaveWithTheButtonHeld(course, {-100, -100});

    course.clickNextUntilShown("con_loader_2_17");
    course.click("btn_16");
    course.driver().move({2000, 2000});
    EXPECT_EQ(course.instance("trac_30").stageBox(), blank);
}

TEST(LeavingAPage, InFullScreenGivesTheStageBack) {
    MediaCourse course{"Unit_22_4_6", "vob_28"};
    course.click("vob_28/fullScreen");
    EXPECT_FALSE(course.reachable("nxt_btn"));

    // Nothing is clicked to leave full screen; the clip only runs on to frame 69, and by then the
    // stage must be free again.
    course.tick(69 - course.frame("vob_28"));
    EXPECT_FALSE(course.video("vob_28").fullScreen);
    EXPECT_TRUE(course.reachable("nxt_btn"));
}
