/*
 * Draws on the tracing pad with the pointer and reads the strokes back from the marks on the
 * stage. The fixture opens the pad's page, stroke() sends one whole gesture, and drawn() returns
 * the segments in stage coordinates, so that they can be compared directly with the points the
 * pointer went through.
 */
#include <gtest/gtest.h>

#include <span>

#include "media_course.h"

namespace {

using Segments = std::vector<std::pair<Point, Point>>;

struct TracingPad : testing::Test {
    // The course member is built before this body runs, so the slide is already open when the
    // button is clicked.
    TracingPad() { course.click("btn_16"); }

    void stroke(std::initializer_list<Point> points) {
        // The first point only places the pointer for the press, so the list must not be empty.
        // Each later point adds a segment: three points give two, a single one gives none.
        course.driver().move(*points.begin());
        course.driver().press();
        for (const Point point : std::span{points}.subspan(1)) course.driver().move(point);
        course.driver().release();
    }

    // All that has been drawn, as it lies on the stage.
    Segments drawn() {
        Segments segments;
        for (const Mark& mark : course.driver().stage().marks())
            if (const auto* strokes = std::get_if<Mark::Strokes>(&mark.content))
                for (const Drawing::Segment& segment : strokes->drawing->segments) {
                    EXPECT_EQ(segment.thickness, 4);
                    // Segments are stored in the drawing's own coordinates; the mark's matrix
                    // takes them to the stage.
                    segments.emplace_back(mark.matrix(segment.from), mark.matrix(segment.to));
                }
        return segments;
    }

    MediaCourse course{"Unit_10_1_3", "con_loader_2_17"};
};

}  // namespace

TEST_F(TracingPad, StrokesLieUnderThePointerAndAreNotJoined) {
    stroke({{400, 300}, {450, 320}, {500, 300}});
    // A move with the button up must neither draw nor link the end of one stroke to the start of
    // the next.
    course.driver().move({550, 350});
    course.tick(30);
    stroke({{600, 400}, {600, 450}});
    EXPECT_EQ(drawn(), (Segments{{{400, 300}, {450, 320}}, {{450, 320}, {500, 300}}, {{600, 400}, {600, 450}}}));
}

TEST_F(TracingPad, AClickLeavesNoDot) {
    stroke({{400, 300}});
    EXPECT_EQ(drawn(), Segments{});
}

TEST_F(TracingPad, APressOnAButtonStartsAStrokeToo) {
    const Point button = course.pointOf("btn_14");
    stroke({button, {-20, -20}});
    EXPECT_EQ(drawn(), (Segments{{button, {-20, -20}}}));
}

TEST_F(TracingPad, OnlyLeavingItsPageWipesIt) {
    stroke({{400, 300}, {500, 300}});
    // The page is open already, so this click must leave the drawing alone, and without a move it
    // adds no segment either.
    course.click("btn_16");
    EXPECT_EQ(drawn().size(), 1u);

    course.click("btn_14");
    // Drawn while the pad's page is closed, so none of it may be there when the page opens again.
    stroke({{400, 300}, {500, 300}});
    course.click("btn_16");
    EXPECT_EQ(drawn(), Segments{});

    stroke({{400, 300}, {500, 300}});
    // Handlers left over from the first pad could record the same gesture a second time, and the
    // count would not be 1.
    EXPECT_EQ(drawn().size(), 1u) << "the old pad's handlers have ended";
}
