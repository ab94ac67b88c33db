/*
 * Drags items with the pointer and checks where they come to rest: on the place that belongs to
 * them, or back where they were picked up. The fixture gives its tests a fresh course on one slide
 * and reads positions and stage boxes from it. The tests without the fixture open other lessons,
 * to compare cursors, an intro that must end first and an animation that follows a hit.
 */
#include <gtest/gtest.h>

#include "media_course.h"

namespace {

struct DragMatch : testing::Test {
    Point positionOf(std::string_view path) { return course.instance(path).position(); }
    Box boxOf(std::string_view path) { return course.instance(path).stageBox(); }
    // Both ends are worked out before the press, so the offset counts from where the item lies at
    // the time of the call.
    void dragBy(std::string_view item, Point offset) {
        course.drag(course.pointOf(item), course.pointOf(item) + offset);
    }

    MediaCourse course{"Unit_15_4_6", "match_23"};
};

}  // namespace

TEST_F(DragMatch, AnItemFollowsThePointerAboveItsSiblingsWithoutATick) {
    const Box before = boxOf("drag_1");
    // The grip is 3, 2 away from the item's usual point, so an item that jumped to align itself
    // with the pointer would miss the expected shift of 40, -25.
    const Point grip = course.pointOf("drag_1") + Point{3, 2};
    course.driver().move(grip);
    course.driver().press();
    course.driver().move(grip + Point{40, -25});

    EXPECT_NEAR(boxOf("drag_1").x, before.x + 40, 1e-6);
    EXPECT_NEAR(boxOf("drag_1").y, before.y - 25, 1e-6);
    // Children are listed bottom first, so the last one lies on top.
    EXPECT_EQ(course.instance("match_23").children().back()->name(), "drag_1");
}

TEST_F(DragMatch, TheLeastOverlapSnapsAndTheLeastGapGoesBack) {
    const Point home = positionOf("drag_3");
    const Box item = boxOf("drag_3"), place = boxOf("d3_mc");
    // The shift that brings the item's lower right corner onto the place's upper left one. An item
    // at 10, 20 of size 30 by 40 and a place at 100, 200 give 60, 140.
    const Point cornerToCorner{place.x - item.x - item.width, place.y - item.y - item.height};

    // Here y overlaps by half a unit but x falls half a unit short, so the boxes do not meet. The
    // second drop overlaps by half a unit both ways, which is enough.
    dragBy("drag_3", cornerToCorner + Point{-0.5, 0.5});
    EXPECT_EQ(positionOf("drag_3"), home);

    dragBy("drag_3", cornerToCorner + Point{0.5, 0.5});
    EXPECT_EQ(positionOf("drag_3"), positionOf("d3_mc"));
}

TEST_F(DragMatch, AnotherItemsPlaceSendsItBack) {
    const Point home = positionOf("drag_1");
    course.drag("drag_1", "d5_mc");
    EXPECT_EQ(positionOf("drag_1"), home);
}

TEST_F(DragMatch, AReleaseOutsideTheWindowSendsItBackToWhereItWasPickedUp) {
    course.drag("drag_1", "d1_mc");
    // This drag begins on d1_mc, so that is where the item must return, not to its first home. The
    // move that follows would carry the item along if the drag had not ended with the release.
    course.drag(course.pointOf("drag_1"), {-500, 2000});
    course.driver().move({600, 300});
    EXPECT_EQ(positionOf("drag_1"), positionOf("d1_mc"));
}

TEST_F(DragMatch, AReleaseOnAnItemThatWasNotPressedChangesNothing) {
    const Point home = positionOf("drag_2");
    course.drag("drag_1", "d1_mc");
    // The press falls away from the items, so the release over drag_2 has no drag to finish and
    // must not place it.
    course.drag({-10, -10}, course.pointOf("drag_2"));
    EXPECT_EQ(positionOf("drag_2"), home);
}

TEST_F(DragMatch, ComingBackPutsTheItemsBack) {
    const Point home = positionOf("drag_1");
    course.drag("drag_1", "d1_mc");
    course.leaveAndComeBack("match_23");
    EXPECT_EQ(positionOf("drag_1"), home);
}

TEST(DragMatches, OnlySomeShowTheHandButAllSnap) {
    const struct {
        std::string module, item, place;
        Cursor cursor;
    } cases[] = {
        {"Unit_15_4_6", "match_23/drag_7", "match_23/d7_mc", Cursor::Hand},
        {"Unit_12_4_6", "con_loader_2_26/d_4", "con_loader_2_26/mov_4", Cursor::Arrow},
    };
    for (const auto& [module, item, place, cursor] : cases) {
        MediaCourse course{module, item};
        course.hover(item);
        EXPECT_EQ(course.cursor(), cursor) << module;
        course.drag(item, place);
        EXPECT_EQ(course.instance(item).position(), course.instance(place).position()) << module;
    }
}

TEST(DragMatches, TheShapesComeAliveWhenTheLastIntroHasPlayed) {
    MediaCourse course{"Unit_19_1_3", "unt_1_21"};
    course.tickUntilReachable("unt_1_21/ani_1");
    // Stops one tick short of the change: with ani_1 at 151 the parent is still on frame 3, and
    // the next tick takes it to 4, where the shapes can be dragged.
    course.tick(151 - course.frame("unt_1_21/ani_1"));
    EXPECT_EQ(course.frame("unt_1_21"), 3);
    course.tick();
    EXPECT_EQ(course.frame("unt_1_21"), 4);

    course.drag("unt_1_21/drag2", "unt_1_21/ans_2");
    EXPECT_EQ(course.instance("unt_1_21/drag2").position(), course.instance("unt_1_21/ans_2").position());
}

TEST(DragMatches, TheSinglePairCelebratesAHitOnly) {
    MediaCourse course{"Unit_24_4_6", "ani_06_34"};
    // The miss is tried first, while the clip still rests. After a hit both timelines run, and a
    // wrong start could no longer be told from a right one.
    course.drag(course.pointOf("ani_06_34/drag_1"), {-500, -500});
    EXPECT_FALSE(course.running("ani_06_34"));
    EXPECT_FALSE(course.running("ani_06_34/T_1"));

    course.drag("ani_06_34/drag_1", "ani_06_34/d1_mc");
    EXPECT_TRUE(course.running("ani_06_34"));
    EXPECT_TRUE(course.running("ani_06_34/T_1"));
    course.tickUntilStopped("ani_06_34");
    EXPECT_FALSE(course.shown("ani_06_34/drag_1"));
}
