/*
 * Checks how a Motion's values are worked out on whole and fractional frames, between which frames
 * a track counts as moving, and in which order a Pose applies its parts to a point.
 */
#include "module/motion.h"

#include <gtest/gtest.h>

namespace {

TEST(Motion, AnInterruptedMoveKeepsItsPastAndGoesOnFromThere) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Step}) {
        SCOPED_TRACE(static_cast<int>(ease));
        Motion whole{.pose = {.x = 20}};
        whole.animate(Channel::X, 3, 13, 120, ease);
        Motion interrupted = whole;
        // The first move runs from frame 3 to 13, so this one cuts in at 10 and must start from
        // the value reached there, not from 20 or 120.
        interrupted.animate(Channel::X, 10, 20, -50);

        // The first move covers 100 units, so the tolerance of 1 allows one percent for cutting an
        // eased curve short. Steps of 0.125 are exact in binary, so the loop does reach 10.
        for (double frame = 1; frame <= 10; frame += 0.125) EXPECT_NEAR(interrupted.at(frame).x, whole.at(frame).x, 1);
        EXPECT_NEAR(interrupted.at(10.1).x, whole.at(10).x, 0.01);
        EXPECT_EQ(interrupted.at(20).x, -50);
    }
}

TEST(Motion, MovesOnlyWhereItsValuesChange) {
    Motion motion;
    motion.set(Channel::Alpha, 5, 0);
    motion.animate(Channel::Alpha, 10, 12, 1);
    EXPECT_EQ(motion.at(4.99).alpha, 1);
    EXPECT_EQ(motion.at(5).alpha, 0);

    // Alpha is 1 before frame 5, 0 from 5 to 10, climbs until 12 and then stays at 1. So 4 to 5
    // contains the jump, 5 to 10 is still, and 10.2 to 10.3 lies within the climb.
    const struct {
        double from, to;
        bool moves;
    } cases[] = {{1, 4.9, false}, {4, 5, true}, {5, 10, false}, {10.2, 10.3, true}, {12, 99, false}, {1, 99, true}};
    for (const auto& [from, to, moves] : cases)
        EXPECT_EQ(motion.tracks.front().movesBetween(from, to), moves) << from << " to " << to;
}

TEST(Pose, ScalesThenTurnsClockwiseThenMoves) {
    const Matrix map = Pose{.x = 100, .y = 50, .scaleX = 2, .turn = 90}.matrix();
    // Scaling takes 10, 1 to 20, 1. A clockwise quarter turn, with y pointing down, makes that -1,
    // 20, and the move by 100, 50 gives 99, 70.
    const Point there = map(Point{10, 1}), back = map.inverse().value()(there);
    EXPECT_NEAR(there.x, 99, 1e-9);
    EXPECT_NEAR(there.y, 70, 1e-9);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 1, 1e-9);
    // A scale of 0 squeezes the plane into a line, so no inverse exists and the result is empty.
    EXPECT_FALSE(Pose{.scaleY = 0}.matrix().inverse());
}

}  // namespace
