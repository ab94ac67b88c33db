/*
 * Checks pictures by measuring the painted pixels as a whole, not by comparing them with stored
 * images. Darkness serves as weight: its centre tells where a disc lies, and the amount of grey
 * tells how soft its edge is. The same disc drawn as a vector shape gives the values to reach. The
 * last test leaves the canvas out and asks for the bounds of the drawn parts directly.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "easel.h"

namespace {

const std::string blackDisc = "<circle cx='40' cy='50' r='30'/>";

// Reads the lowest channel alone, which is enough while the image is grey: 255 gives 0, and 0
// gives 1.
double darkness(std::uint32_t pixel) {
    return 1 - (pixel & 0xff) / 255.0;
}

// How much grey lies between black and white.
double blur(const std::vector<std::uint32_t>& pixels) {
    return std::accumulate(pixels.begin(), pixels.end(), 0.0,
                           [](double sum, auto pixel) { return sum + darkness(pixel) * (1 - darkness(pixel)); });
}

// Takes the middle of each pixel and doubles it to get stage units, so column 100 counts as 201. A
// wholly white canvas has no mass and gives NaN.
double centreX(const std::vector<std::uint32_t>& pixels) {
    double moment = 0, mass = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        moment += darkness(pixels[index]) * (index % Easel::width + 0.5) * 2;
        mass += darkness(pixels[index]);
    }
    return moment / mass;
}

TEST(Picture, IsAsSharpAsItsVectorsWhereverItComesToRest) {
    const struct {
        std::string why;
        Matrix matrix;
    } cases[] = {
        {"between pixels", at(1, 0.7)},
        {"shrunk", Matrix::scaling(0.53)},
        {"a little enlarged", Matrix::scaling(1.29)},
        {"magnified", Matrix::scaling(5)},
        {"larger than the canvas", Matrix::scaling(17, {40, 50})},
        {"mirrored", {.xx = -2.3, .yy = 2.3}},
        {"turned", Matrix::rotation(33) * Matrix::scaling(2)},
    };
    for (const auto& [why, matrix] : cases) {
        Mark mark{.content = picture(blackDisc), .matrix = at(500, 100)};
        Easel easel;
        // The first paint shows the disc at its plain size, so that a raster kept from it and
        // merely stretched would be too blurred after the second.
        easel.paint({mark});
        // The new matrix acts on the picture before the move to (500, 100) does, so it scales and
        // turns about the picture's own origin.
        mark.matrix = mark.matrix * matrix;
        easel.paint({mark});
        mark.content = shape({.path = Path::ellipse({10, 20, 60, 60}), .fill = 0x000000ff});
        const std::vector<std::uint32_t> vectors = paintedAfresh({mark});
        EXPECT_NEAR(blur(easel.pixels) / blur(vectors), 1, 0.2) << why;
        EXPECT_NEAR(centreX(easel.pixels), centreX(vectors), 0.15) << why;
    }
}

TEST(Picture, KeepsItsHalfTransparentPartsInAMirror) {
    const auto veiled = picture("<g opacity='0.5'>" + blackDisc + "</g>");
    const std::vector<std::uint32_t> pixels =
        paintedAfresh({{.content = veiled, .matrix = at(500, 100) * Matrix{.xx = -1}}});
    EXPECT_NEAR(darkness(std::ranges::min(pixels)), 0.5, 0.02);
    // The disc's centre at x = 40 is mirrored to -40 and then moved by 500, which gives 460.
    EXPECT_NEAR(centreX(pixels), 460, 0.15);
}

TEST(Picture, CreepsWithoutJudder) {
    Mark mark{.content = picture(blackDisc)};
    Easel easel;
    // A step is a tenth of a canvas pixel. Snapping to whole pixels could be off by half a pixel,
    // or 1 stage unit, far more than the 0.07 allowed.
    for (double x = 100; x < 105; x += 0.2) {
        mark.matrix = at(x, 100);
        easel.paint({mark});
        EXPECT_NEAR(centreX(easel.pixels), x + 40, 0.07);
    }
}

TEST(Picture, HidesWhatLiesBelowOnlyWhereItIsOpaque) {
    // Enlarged 13 times, the picture covers the stage and its hole runs from 520 to 546, with
    // (533, 533) in the middle. A painter that took the picture for opaque throughout would leave
    // out the red below it.
    const auto holed = picture("<path fill-rule='evenodd' d='M0 0H100V100H0Z M40 40h2v2h-2z'/>");
    Easel easel;
    easel.paint({{.id = 1, .content = shape({.path = Path::rectangle(stageArea), .fill = 0xff0000ff})},
                 {.id = 2, .content = holed, .matrix = Matrix::scaling(13)}});
    EXPECT_EQ(easel.at(533, 533), 0xff0000u);
    EXPECT_EQ(easel.at(100, 100), 0x000000u);
}

TEST(Picture, BoundsAreThoseOfWhatItDraws) {
    // The bounds are in the drawing's own units, whatever the view box says. Turning the disc's
    // box instead of its outline would give a width of 60 * 1.41, about 85.
    const struct {
        std::string why, svg;
        std::optional<Box> bounds;
    } cases[] = {
        {"the view box has an origin of its own", svgOf(blackDisc, "-50 -20 200 400"), Box{10, 20, 60, 60}},
        {"strokes count", svgOf("<path d='M10 50H90' stroke='red' stroke-width='10'/>"), Box{10, 45, 80, 10}},
        {"a turn adds nothing", svgOf("<g transform='rotate(45 40 50)'>" + blackDisc + "</g>"), Box{10, 20, 60, 60}},
        {"it may overflow its view box", svgOf(blackDisc, "0 0 10 10"), Box{10, 20, 60, 60}},
        {"nothing is drawn", svgOf("<g/>"), {}},
        {"it is cut short", svgOf(blackDisc).substr(0, 80), {}},
    };
    for (const auto& [why, svg, expected] : cases) {
        const std::optional<Box> bounds = drawnBounds(svg);
        // Stops the test when only one side has a value, because both are dereferenced below.
        ASSERT_EQ(bounds.has_value(), expected.has_value()) << why;
        if (!bounds) continue;
        for (const auto side : {&Box::x, &Box::y, &Box::width, &Box::height})
            EXPECT_NEAR(*bounds.*side, *expected.*side, 0.51) << why;
    }
}

}  // namespace
