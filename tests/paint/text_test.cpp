/*
 * Finds painted letters by their colour and checks where they stand, with runs coloured
 * differently so that they can be told apart.
 */
#include <gtest/gtest.h>

#include "easel.h"

namespace {

// The box of the stage round the pixels of one colour.
Box boxOf(const Easel& easel, std::uint32_t colour) {
    // Only pixels of exactly this colour count, so blended edges are left out. If there are none,
    // the box stays empty.
    Box box;
    for (int y = 0; y < stageArea.height; y += 2)
        for (int x = 0; x < stageArea.width; x += 2)
            if (easel.at(x, y) == colour) box = box.united({double(x), double(y), 2, 2});
    return box;
}

TEST(Text, LinesAreCentredAndStandOnTheirBaselines) {
    // Lines are 1.2 * 200 = 240 apart, and two of them centred on 360 begin at 120. An H has no
    // descender, so its lowest pixels mark the baseline: 308, then 548.
    Text lines = words("HHHH\n", 200);
    lines.runs.push_back({"H", 0xff0000ff});
    Easel easel;
    easel.paint({{.content = std::make_shared<const Text>(lines), .matrix = at(640, 360)}});
    const Box first = boxOf(easel, 0x000000), second = boxOf(easel, 0xff0000);
    EXPECT_NEAR(first.bottom(), 308, 2);
    EXPECT_NEAR(second.bottom(), 548, 2);
    EXPECT_NEAR(first.centre().x, 640, 3);
    EXPECT_NEAR(second.centre().x, 640, 3);
    EXPECT_NEAR(measure(lines).width, first.width + 30, 20);
    EXPECT_DOUBLE_EQ(measure(lines).height, 480);
}

TEST(Text, FishKeepsItsFAndItsI) {
    Text fish = words("f", 300);
    // Joined into one glyph, f and i would take a single colour and no red would be left.
    fish.runs.insert(fish.runs.end(), {{"i", 0xff0000ff}, {"sh", 0x000000ff}});
    Easel easel;
    easel.paint({{.content = std::make_shared<const Text>(fish), .matrix = at(640, 360)}});
    EXPECT_FALSE(boxOf(easel, 0xff0000).empty());
}

TEST(Text, NoOtherFontStandsIn) {
    EXPECT_EQ(missingGlyph(words("It’s 3 × 4 – “yes”…\nÉ")), "");
    EXPECT_EQ(missingGlyph(words("a ☃ and a 漢")), "☃");
}

}  // namespace
