/*
 * Holds repainting to a simple standard: whatever was on the canvas before, the result must look
 * like a painting from scratch. One scene with a layer, a mask, text, pictures and a drawing goes
 * through a table of single changes. One test compares the pixels after each change and after its
 * undoing, another checks that the reported boxes cover what changed. The last two look at how
 * little is repainted and at what the painter keeps hold of.
 */
#include <gtest/gtest.h>

#include <functional>

#include "easel.h"

namespace {

// The names are indices into the marks of scene(), so the two orders must agree.
enum Place { backdrop, layer, card, label, ball, pad, cover };

std::shared_ptr<const Path> roundedMask(const Box& box) {
    return std::make_shared<const Path>(Path::rectangle(box, 40));
}

Marks scene() {
    // The drawing has ten segments, but its mark shows four. That leaves room for the changes that
    // raise the count.
    auto drawing = std::make_shared<Drawing>();
    for (double x = 500; x < 1000; x += 50) drawing->segments.push_back({{x, 250}, {x + 50, 420}, 9, 0xff00ff80});
    const Shape outlined{Path::rectangle({0, 0, 300, 240}, 24), 0xffffffff, 0x2020a0ff, 12};
    // The layer takes in the three marks after it: card, label and ball. Raising its count to 4
    // adds the pad, and lowering it to 2 lets the ball out.
    Marks marks = {
        {.content = picture("<rect width='100' height='100' fill='#cef'/>"), .matrix = Matrix::scaling(13)},
        {.content = Mark::Layer{3, roundedMask({180, 180, 400, 300})}},
        {.content = shape(outlined), .matrix = at(200, 200)},
        {.content = text("Ågjy"), .matrix = at(350, 380)},
        {.content = picture("<circle cx='50' cy='50' r='50' fill='red'/>"), .matrix = at(500, 220)},
        {.content = Mark::Strokes{drawing, 4}},
        {.content = shape(outlined), .matrix = at(520, 300)},
    };
    // An id stays with its mark when others are erased or swapped, so the painter can tell a mark
    // that moved in the list from a new one.
    for (std::size_t index = 0; index < marks.size(); ++index) marks[index].id = index;
    return marks;
}

const struct {
    std::string what;
    std::function<void(Marks&)> make;
} changes[] = {
    {"a shape moves", [](Marks& marks) { marks[cover].matrix = at(700.3, 90.7); }},
    {"a shape turns", [](Marks& marks) { marks[cover].matrix = at(500, 300) * Matrix::rotation(30); }},
    {"a stroke is half drawn", [](Marks& marks) { marks[cover].drawn = 0.5; }},
    {"a picture moves under its mask", [](Marks& marks) { marks[ball].matrix = at(440, 420); }},
    {"a picture fades", [](Marks& marks) { marks[ball].alpha = 0.4; }},
    {"a text changes", [](Marks& marks) { marks[label].content = text("no"); }},
    {"a mark goes", [](Marks& marks) { marks.pop_back(); }},
    {"the backdrop goes", [](Marks& marks) { marks.erase(marks.begin()); }},
    {"two marks change order", [](Marks& marks) { std::swap(marks[pad], marks[cover]); }},
    {"a layer fades", [](Marks& marks) { marks[layer].alpha = 0.5; }},
    {"a layer fades out", [](Marks& marks) { marks[layer].alpha = 0; }},
    {"a mask moves", [](Marks& marks) { marks[layer].matrix = at(90, 20); }},
    {"a layer is dissolved", [](Marks& marks) { marks.erase(marks.begin() + layer); }},
    {"a mark leaves its layer", [](Marks& marks) { std::get<Mark::Layer>(marks[layer].content).count = 2; }},
    {"a drawing joins a layer", [](Marks& marks) { std::get<Mark::Layer>(marks[layer].content).count = 4; }},
    {"a drawing grows under a shape", [](Marks& marks) { std::get<Mark::Strokes>(marks[pad].content).count = 9; }},
    {"a drawing is wiped", [](Marks& marks) { marks[pad].content = Mark::Strokes{std::make_shared<Drawing>()}; }},
    {"a drawing moves", [](Marks& marks) { marks[pad].matrix = at(-200, 200); }},
};

// Cairo rounds an edge a little differently when it is clipped.
constexpr int rounding = 8;

TEST(Repaint, GivesWhatPaintingAfreshGives) {
    const Marks before = scene();
    for (const auto& [what, make] : changes) {
        // The copy shares contents with the original. The changes replace a pointer or a count and
        // leave the shared objects as they are, so the scene before can still be painted
        // afterwards.
        Marks after = before;
        make(after);
        Easel easel;
        easel.paint(before);
        easel.paint(after);
        // Makes sure that the change can be seen at all. Otherwise a painter that ignored the
        // second call would pass the next check.
        EXPECT_GT(difference(easel.pixels, paintedAfresh(before)), rounding) << what;
        EXPECT_LE(difference(easel.pixels, paintedAfresh(after)), rounding) << what;
        easel.paint(before);
        EXPECT_LE(difference(easel.pixels, paintedAfresh(before)), rounding) << what << ", and back";
    }
}

TEST(Repaint, ReportsEveryPixelThatItChanges) {
    const Marks before = scene();
    for (const auto& [what, make] : changes) {
        Marks after = before;
        make(after);
        Easel easel;
        easel.paint(before);
        // Plays the part of a window that copies only the reported boxes. Both sides then hold
        // pixels from the same painting, so no rounding is allowed for and the difference must be
        // 0.
        std::vector<std::uint32_t> screen = easel.pixels;
        for (const PixelBox& box : easel.paint(after))
            for (int y = box.y; y < box.y + box.height; ++y)
                std::copy_n(&easel.pixels[y * Easel::width + box.x], box.width, &screen[y * Easel::width + box.x]);
        EXPECT_EQ(difference(screen, easel.pixels), 0) << what;
    }
}

TEST(Repaint, TouchesNothingAtRestAndOnlyTheNewSegmentOfADrawing) {
    Marks marks = scene();
    Easel easel;
    easel.paint(marks);
    EXPECT_TRUE(easel.paint(marks).empty());

    ++std::get<Mark::Strokes>(marks[pad].content).count;
    // The fifth segment runs from (700, 250) to (750, 420), on the canvas from (350, 125) to (375,
    // 210). Half its thickness is 2.25 there, which gives 347.75 to 377.25 across and 122.75 to
    // 212.25 down. Rounded outwards to whole pixels, that is the box expected.
    EXPECT_EQ(easel.paint(marks), (std::vector<PixelBox>{{347, 122, 31, 91}}));
}

TEST(Repaint, LetsGoOfWhatHasLeftTheStage) {
    Marks marks = scene();
    const std::weak_ptr<const Text> watched = std::get<std::shared_ptr<const Text>>(marks[label].content);
    Easel easel;
    easel.paint(marks);
    marks.clear();
    // After the clear, the painter is the only one that could still own the text, and painting the
    // empty stage must make it let go.
    easel.paint(marks);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
