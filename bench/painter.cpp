/*
 * Times the painter on two scenes, painted into a pixel buffer: a board of twelve picture cards,
 * and a drawing pad with a crayon. Each round builds the marks for a new pose or a longer drawing
 * and hands them to a Painter that is kept for the whole run. One untimed picture comes first, so
 * the rounds measure changes to a picture that is already there.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "measurements.h"
#include "paint/measure.h"
#include "paint/painter.h"

namespace {

constexpr int cardCount = 12, rounds = 1000;

struct Screen {
    static constexpr int width = screenWidth, height = screenHeight;

    void paint(const Marks& marks) {
        // One factor serves both axes, so the stage keeps its proportions.
        painter.paint(marks, {pixels.data(), width, height, width}, Matrix::scaling(width / stageArea.width));
    }

    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height);
    Painter painter;
};

std::shared_ptr<const Picture> art(const std::string& name) {
    std::ostringstream svg;
    svg << std::ifstream{ART_FOLDER "/" + name + ".svg"}.rdbuf();
    // value() throws where no bounds are found, so such a drawing ends the run instead of being
    // timed.
    return std::make_shared<const Picture>(Picture{name, svg.str(), drawnBounds(svg.str()).value()});
}

Mark backdrop() {
    return {.content = art("backdrops/lesson")};
}

std::shared_ptr<const Shape> plate(const Box& box, double radius, Colour colour) {
    return std::make_shared<const Shape>(Shape{.path = Path::rectangle(box, radius), .fill = colour});
}

// About its own centre.
Marks card(const std::string& word) {
    useFont(FONT_FILE);
    return {
        {.content = plate({-115, -84, 230, 184}, 24, 0x7fb8e0ff)},
        {.content = plate({-115, -92, 230, 184}, 24, 0xffffffff)},
        {.content = plate({-103, -80, 206, 120}, 14, 0xe6f4fdff)},
        {.content = art("pictures/" + word), .matrix = Matrix::translation({-58, -78}) * Matrix::scaling(0.9)},
        {.content = std::make_shared<const Text>(Text{.runs = {{word, 0x2b2d5cff}}, .size = 40}),
         .matrix = Matrix::translation({0, 64})},
    };
}

// The cards are built once. A frame copies their marks, which share the drawings through pointers.
class Board {
public:
    Board() {
        for (const char* word :
             {"den", "doll", "igloo", "mat", "pond", "pot", "quail", "rainbow", "shed", "tub", "vase", "lion"})
            cards.push_back(card(word));
    }

    // The first `count` cards have this pose, and the others rest.
    Marks with(int count, const Pose& pose) const {
        Marks marks{ground};
        for (int index = 0; index < cardCount; ++index) {
            // Four to a row: card 6 is in column 2 of row 1, so its centre is (765, 325).
            const Point centre{265.0 + index % 4 * 250, 120.0 + index / 4 * 205};
            const Matrix place = Matrix::translation(centre) * (index < count ? pose : Pose{}).matrix();
            for (Mark mark : cards[index]) {
                // The backdrop is already in the list, so these ids start at 1. A mark keeps its
                // id from frame to frame, whatever the pose.
                mark.id = marks.size();
                // From right to left: the mark within its card, the card's pose about its own
                // centre, then its place on the board.
                mark.matrix = place * mark.matrix;
                marks.push_back(std::move(mark));
            }
        }
        return marks;
    }

private:
    Mark ground = backdrop();
    std::vector<Marks> cards;
};

Samples moveCards(int count) {
    const Board board;
    Screen screen;
    screen.paint(board.with(0, {}));
    double time = 0;
    return timesOf(rounds, [&] {
        // Each round moves the swing on, so the pose differs from the one just painted.
        const double swing = std::sin(time += 0.1);
        screen.paint(board.with(count, {.y = 6 * swing, .scaleX = 1 + swing / 20, .scaleY = 1 + swing / 20}));
    });
}

Point penAt(std::size_t step) {
    // The two rates differ, so the pen wanders over the pad, from 140 to 1140 across and from 60
    // to 660 down.
    return {640 + 500 * std::sin(step * 0.011), 360 + 300 * std::sin(step * 0.017)};
}

// A crayon follows the pointer, over the drawing.
Samples moveOnPad(int segmentsDrawn) {
    const auto drawing = std::make_shared<Drawing>();
    std::vector<Drawing::Segment>& segments = drawing->segments;
    const auto extend = [&] {
        // The count is also the step, so each segment starts where the last one ended: the
        // eleventh runs from penAt(10) to penAt(11).
        segments.push_back({penAt(segments.size()), penAt(segments.size() + 1), 8, 0xc02020ff});
    };
    while (std::ssize(segments) < segmentsDrawn) extend();
    Marks marks{backdrop(),
                {.id = 1, .content = Mark::Strokes{drawing, segments.size()}},
                {.id = 2, .content = art("pictures/crayon")}};
    Screen screen;
    screen.paint(marks);
    return timesOf(rounds, [&] {
        // The drawing grows during the rounds too: one that starts with 10 segments ends with
        // 1010.
        extend();
        marks[1].content = Mark::Strokes{drawing, segments.size()};
        marks[2].matrix = Matrix::translation(segments.back().to);
        screen.paint(marks);
    });
}

}  // namespace

void measurePainter() {
    report("twelve cards moving", moveCards(cardCount).median(), 4, "ms");
    report("one card changed", moveCards(1).median(), 0.6, "ms");
    // Both pads have the same budget, because a move must not cost more when much has been drawn.
    report("a move on the pad, after 10 segments", moveOnPad(10).median(), 2, "ms");
    report("a move on the pad, after 100,000 segments", moveOnPad(100'000).median(), 2, "ms");
}
