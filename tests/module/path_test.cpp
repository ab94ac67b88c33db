/*
 * Feeds SVG path data and built outlines to Path and compares the answers with values worked out
 * by hand. Most outlines come through the parser, so a mistake there shows up in the geometry
 * tests too. Bounds and length stand for the whole outline in the first test, while the last two
 * ask about single points.
 */
#include "module/path.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// In the first case the pen visits (10,10), (40,10), (40,50) and returns, so the length is 30 + 40
// + 50 = 120. In the fifth, 00100 reads as two flags and x = 100, and the radii of 1 grow to half
// the chord, 50.
TEST(Path, DataIsReadAsSvgDrawsIt) {
    const struct {
        std::string why, data;
        Box bounds;
        double length;
    } cases[] = {
        {"a move goes on as lines", "m10 10 30 0 0 40z", {10, 10, 30, 40}, 120},
        {"numbers need no spaces", "M0 0h.5.5v-1e1", {0, -10, 1, 10}, 11},
        {"after a close the pen is at the start", "M5 5h10zv10", {5, 5, 10, 10}, 30},
        {"a clockwise half circle", "M0 0A50 50 0 0 1 100 0", {0, -50, 100, 50}, 50 * pi},
        {"short radii grow, and flags run together", "M0 0a1 1 0 00100 0", {0, 0, 100, 50}, 50 * pi},
        {"the long way round", "M50 0A50 50 0 1 0 100 50", {0, 0, 100, 100}, 75 * pi},
        {"a tilted ellipse", "M0 0A50 25 90 0 1 0 100", {0, 0, 25, 100}, 121.1},
        {"a smooth quadratic mirrors its handle", "M0 0q50 100 100 0t100 0", {0, -50, 200, 100}, 295.8},
        {"a smooth cubic mirrors its handle", "M0 0c0 40 40 40 40 0s40-40 40 0", {0, -30, 80, 60}, 160},
    };
    for (const auto& [why, data, bounds, length] : cases) {
        SCOPED_TRACE(why);
        const Path path = Path::parse(data).value();
        for (const auto side : {&Box::x, &Box::y, &Box::width, &Box::height})
            EXPECT_NEAR(path.bounds().*side, bounds.*side, 0.1);
        EXPECT_NEAR(path.length(), length, 0.3);
    }
}

TEST(Path, MalformedDataGivesNothing) {
    for (const char* data :
         {"L1 1", "1 1", "M1", "M0 0z 1", "M0 0X", "M0 0A1 1 0 2 0 5 5", "M0 0L1e999 0", "M0 0L-inf 0"})
        EXPECT_FALSE(Path::parse(data)) << data;
}

TEST(Path, HoldsPointsByTheNonZeroRule) {
    // The inner square of the fourth case winds against the outer one, so the count at (5,5) is 1
    // - 1 = 0. In the fifth it is 2, which is still inside.
    const struct {
        std::string why;
        Path path;
        Point point;
        bool held;
    } cases[] = {
        {"a rounded corner is cut off", Path::rectangle({0, 0, 100, 100}, 30), {4, 96}, false},
        {"level with a corner", *Path::parse("M0 5 5 0 10 5 5 10z"), {5, 5}, true},
        {"an open outline fills as if closed", *Path::parse("M10 0H0V10H10"), {5, 5}, true},
        {"the other way round is a hole", *Path::parse("M0 0H9V9H0zM3 3V6H6V3z"), {5, 5}, false},
        {"the same way round is none", *Path::parse("M0 0H9V9H0zM3 3H6V6H3z"), {5, 5}, true},
    };
    for (const auto& [why, path, point, held] : cases) EXPECT_EQ(path.contains(point), held) << why;
}

TEST(Path, TheWayAlongSkipsThePenLifts) {
    const Path strokes = *Path::parse("M0 0H10M100 100v30");
    // The strokes are 10 and 30 long, so half of the way is 20, which lies 10 down the second
    // stroke. The gap between them counts for nothing.
    EXPECT_EQ(strokes.pointAt(0.5), (Point{100, 110}));
    EXPECT_EQ(strokes.pointAt(1), (Point{100, 130}));
    EXPECT_DOUBLE_EQ(strokes.distanceTo({50, 30}), 50);
}

}  // namespace
