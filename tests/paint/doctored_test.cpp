/*
 * Paints contents and matrices with absurd values and checks that the painter carries on as if
 * nothing had happened. Every content meets every matrix in one Easel, so damage to the painter's
 * state would also show in later rounds. A plain square painted above the odd mark is the witness,
 * and captured stderr shows whether anything complained. A second test nests layers far deeper
 * than a call stack would bear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "easel.h"

namespace {

using Content = decltype(Mark::content);

constexpr double infinite = std::numeric_limits<double>::infinity();

Content line(Point to, double width, std::vector<double> dashes = {}) {
    return shape({Path::polyline({{}, to}), 0xff, 0xff, width, std::move(dashes)});
}

// Asks for 99 segments of a drawing that has one, so the count runs past the end as well.
Content scribble(Point to, double thickness) {
    return Mark::Strokes{std::make_shared<Drawing>(Drawing{.segments = {{{}, to, thickness, 0xff}}}), 99};
}

TEST(Doctored, MarksAreSilentAndSpoilNothingAboveThem) {
    const std::string square = "<rect width='100' height='100'/>";
    // The broken UTF-8 has a zero byte in its middle, so its length is given; without it the
    // string would end there.
    const std::pair<std::string, Content> contents[] = {
        {"a picture", picture(square)},
        {"huge bounds", picture(square, {-1e30, -1e30, 1e31, 1e31})},
        {"long thin bounds", picture(square, {0, 0, 1e5, 0.1})},
        {"a malformed picture", picture("<g")},
        {"a flattened picture", picture("<g opacity='.5' transform='scale(1e-30 1e30)'>" + square + "</g>")},
        {"a text", text("Hello")},
        {"broken UTF-8", text(std::string{"\xff\xc3(\0\xe2\x82", 6})},
        {"an endless text", text(std::string(100'000, 'W'))},
        {"a huge text", text("a", 1e9)},
        {"a text without size", text("a", NAN)},
        {"a far line", line({1e12, 1e12}, 5)},
        {"a wide line", line({9, 9}, 1e12)},
        {"tiny dashes", line({9000, 0}, 50, {1e-9})},
        {"negative dashes", line({90, 0}, 5, {-1, 4})},
        {"empty dashes", line({90, 0}, 5, {0, 0})},
        {"a wild drawing", scribble({NAN, infinite}, 1e20)},
        {"a layer of less than nothing", Mark::Layer{-5}},
    };
    const Matrix matrices[] = {
        {},
        {.xx = 0, .yy = 0},
        {1, 1, 1, 1},
        {.xx = NAN},
        {.dx = infinite},
        {.xx = 4000, .yy = 0.01},
        Matrix::scaling(1e-12),
        Matrix::scaling(1e200),
        Matrix::scaling(3000) * Matrix::rotation(20),
    };
    Easel easel;
    Colour witness = 0xff;
    testing::internal::CaptureStderr();
    for (const auto& [what, content] : contents) {
        for (const Matrix& matrix : matrices) {
            // Adds one to the blue channel, as the lowest byte is alpha. A square left over from
            // the round before then has the wrong colour and cannot pass for a new one.
            witness += 0x100;
            easel.paint({{.id = 1, .content = content, .matrix = matrix, .alpha = 0.5},
                         {.id = 2, .content = shape({.path = Path::rectangle({0, 0, 20, 20}), .fill = witness})}});
            EXPECT_EQ(easel.at(10, 10), witness >> 8) << what << " at scale " << matrix.xx;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Doctored, LayersNestedWithoutEndAreCutOff) {
    Marks marks;
    // Each layer claims more marks than follow it, so each lies inside the one before and the
    // shape at the end lies inside them all.
    for (std::uint64_t id = 0; id < 100'000; ++id)
        marks.push_back({.id = id, .content = Mark::Layer{1'000'000}, .alpha = 0.99});
    marks.push_back({.id = 100'000, .content = shape({.path = Path::rectangle(stageArea), .fill = 0xff})});
    Easel easel;
    easel.paint(marks);
    // The canvas starts out as zeros, so white shows that the painter got as far as laying its
    // background, and that the black shape left no trace.
    EXPECT_EQ(easel.at(10, 10), 0xffffffu);
}

}  // namespace
