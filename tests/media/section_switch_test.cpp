/*
 * Checks clips that wait on an index and open a page, a frame of their own, for the button
 * clicked, and the loaders that bring practice modules into such pages. The current frame tells
 * which page is open, and the event log tells what was loaded and in what order. Leaving the slide
 * must close the page and drop its module.
 */
#include <gtest/gtest.h>

#include "media_course.h"

TEST(SectionSwitch, WaitsOnItsIndexThenOpensTheClickedPageInSilence) {
    const struct {
        std::string why, module, clip, button;
        int frame;
        Lines events;
    } cases[] = {
        {"stopAt a label", "Unit_3_4_6", "con_loader_2_22", "Btnm", 4, {"load alpha_writing_m"}},
        {"playFrom a label", "Unit_5_4_6", "con_loader_2_19", "btn_6", 7, {"load alpha_writing_z"}},
        {"buttons that it shows itself", "Unit_1_4_6", "con_loader_2_23", "BtnA", 2, {"load alpha_writing_a"}},
        {"a button named like the decoration", "Unit_4_4_6", "con_loader_2_23", "p_1", 2, {"load alpha_writing_p"}},
        {"a label named like its button", "Unit_6_1_3", "con_loader_2_13", "ten", 4, {"load number_writing_10"}},
        {"sixteen has the pad", "Unit_10_1_3", "con_loader_2_17", "btn_16", 4, {}},
        {"pages without loaders", "Unit_21_4_6", "fan_1_19", "button_3", 4, {}},
    };
    for (const auto& [why, module, clip, button, frame, events] : cases) {
        SCOPED_TRACE(why);
        MediaCourse course{module, clip};
        // Thirty ticks without a click would carry a clip that failed to stop on its index well
        // into its pages.
        course.tick(30);
        EXPECT_EQ(course.frame(clip), 1);

        course.click(clip + "/" + button);
        course.tick(30);
        EXPECT_EQ(course.frame(clip), frame);
        // The whole log is compared, so a stray sound stop or a second load fails as well. An
        // empty list means that opening the page loads nothing.
        EXPECT_EQ(course.events(), events);
    }
}

TEST(SectionSwitch, APageIsLoadedAfreshUnlessItIsOpenAlready) {
    MediaCourse course{"Unit_2_4_6", "con_loader_2_23"};
    // The second Btng finds its page open and loads nothing. Btni leaves that page, so the last
    // Btng loads it again: four clicks, three loads.
    for (const char* button : {"Btng", "Btng", "Btni", "Btng"}) {
        course.tick(5);
        course.click(button);
    }
    course.tick();
    EXPECT_EQ(course.events(), (Lines{"load alpha_writing_g", "load alpha_writing_i", "load alpha_writing_g"}));
    EXPECT_EQ(course.frame("alpha_writing_g"), 1);
    EXPECT_FALSE(course.find("alpha_writing_i"));
}

TEST(SectionSwitch, ComingBackShowsTheIndex) {
    MediaCourse course{"Unit_12_1_3", "con_loader_2_14"};
    course.click("con_loader_2_14/btn_2");
    course.leaveAndComeBack("con_loader_2_14");
    // Had the load begun by btn_2 outlived its slide, this tick would give it the chance to appear
    // on the new one.
    course.tick();
    EXPECT_EQ(course.frame("con_loader_2_14"), 1);
    EXPECT_FALSE(course.find("number_writing_18"));
}

TEST(PracticeLoader, BringsItsOwnModuleInAboveWhatItPlaces) {
    const struct {
        std::string module, loader, file;
    } cases[] = {
        {"Unit_3_1_3", "lodear_04_35", "command_p_4"},
        {"Unit_3_1_3", "lodear_004_36", "command_p_5"},
        {"Unit_5_1_3", "con_loader_2_12", "num_5_to_7"},
    };
    for (const auto& [module, loader, file] : cases) {
        MediaCourse course{module, loader};
        course.tick();
        // The last child is the topmost, so the module must have come in above everything that the
        // loader placed itself.
        EXPECT_TRUE(course.instance(file).within(*course.instance(loader).children().back())) << file;
    }
}
