/*
 * Feeds Handwriting stroke descriptions that break its rules and checks the place and wording of
 * the error, then writes the numbers 10 to 30 from the real writing file and checks that the
 * badges keep clear of the ink.
 */
#include "scene/handwriting.h"

#include <gtest/gtest.h>

TEST(Handwriting, RefusesStrokesThatCannotBeTaughtAndNamesTheirLine) {
    const struct {
        std::string why, second, complaint;
    } cases[] = {
        {"a number on its own stroke", "[M0 116 H100, M60 90 H120]", "touches stroke 2"},
        {"an arrow across another stroke", "[M0 116 H100, M60 160 H-40]", "touches stroke 1"},
        {"a stroke without length", "[M0 116, M60 160]", "no length"},
        {"a stroke without a cue", "[M0 116 H100]", "its cue's path"},
    };
    for (const auto& [why, second, complaint] : cases) {
        try {
            Handwriting{Entry::parse("F:\n  - [M0 14 V218, M-40 28 V100]\n  - " + second, "pen.yaml")};
            ADD_FAILURE() << why;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("pen.yaml:3")) << why << ": " << message;
            EXPECT_NE(message.find(complaint), message.npos) << why << ": " << message;
        }
    }
}

TEST(Handwriting, KeepsNumbersOffTheNeighbouringDigit) {
    const Handwriting handwriting{Entry::load(WRITING_FILE).require("strokes")};
    for (int number = 10; number <= 30; ++number) {
        const std::vector<Stroke> strokes = handwriting.write(std::to_string(number), 0);
        const Path ink = pathThrough(strokes);
        // Each badge is measured against the ink of both digits. Half the pen's width is added
        // because the path has no thickness of its own.
        for (const Stroke& stroke : strokes)
            EXPECT_GT(ink.distanceTo(stroke.badge), Stroke::badgeRadius + Stroke::penWidth / 2) << number;
    }
}
