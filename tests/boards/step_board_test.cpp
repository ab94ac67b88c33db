/*
 * Walks a board through its steps: a click starts a line and a dot, and the board moves on when
 * the line reaches its end. The first test takes all nine steps in one visit, so each step relies
 * on the one before it. The second checks that a later button's place is dead after a return.
 */
#include <gtest/gtest.h>

#include "board_course.h"

TEST(StepBoard, NineLinesLeadToTheEndPastFrameFour) {
    // The third step goes from frame 3 to 5, and the last line is twice as long as the others, 30
    // frames.
    const struct {
        int frame;
        std::string button, line, dot;
        int lineEnd, nextFrame;
    } steps[] = {
        {1, "button_1", "line_1", "mov_2", 15, 2},      {2, "button_2", "line_2", "mov_3", 15, 3},
        {3, "button_3", "line_3", "mov_4", 15, 5},      {5, "button_5", "line_4", "mov_5", 15, 6},
        {6, "button_6", "line_5", "mov_6", 15, 7},      {7, "button_7", "line_6", "mov_7", 15, 8},
        {8, "button_8", "line_7", "mov_8", 15, 9},      {9, "button_9", "line_8", "mov_9", 15, 10},
        {10, "button_10", "line_10", "mov_10", 30, 11},
    };
    BoardCourse course{"Unit_9_4_6", "con_loader_2_23"};
    for (const auto& [frame, button, line, dot, lineEnd, nextFrame] : steps) {
        SCOPED_TRACE(button);
        course.tick(40);
        EXPECT_EQ(course.tap(button), (Lines{"start " + line, "start " + dot}));
        // The click left the line on frame 2, so 15 - 3 = 12 ticks bring it to 14, one short of
        // its end.
        course.tick(lineEnd - 3);
        EXPECT_EQ(course.boardFrame(), frame);
        course.tick();
        ASSERT_EQ(course.boardFrame(), nextFrame);
        EXPECT_FALSE(course.shown(course.part(button))) << "it would lead backwards";
    }
    course.tick(100);
    EXPECT_EQ(course.boardFrame(), 11);
    EXPECT_EQ(course.frame(course.part("line_1")), 15);
    // None of the nine buttons starts mov_1, so it has not moved.
    EXPECT_EQ(course.frame(course.part("mov_1")), 1);
}

TEST(StepBoard, LaterStepCannotBeTakenEarly) {
    BoardCourse course{"Unit_9_4_6", "con_loader_2_23"};
    course.tap("button_1");
    course.tickUntilReachable(course.part("button_2"));
    // On the next visit the board is back at its first step, where this button can't be found by
    // name.
    const Point place = course.pointOf(course.part("button_2"));

    course.leaveAndComeBack();
    EXPECT_EQ(course.tapAt(place), Lines{});
    course.tick(40);
    EXPECT_EQ(course.boardFrame(), 1);
}
