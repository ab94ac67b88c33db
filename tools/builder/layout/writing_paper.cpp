/*
 * Works out the geometry of a practice page from its subject and draws the parts of it. The
 * subject's first character decides between letter and number, and with that the width of the
 * well; the ruled area takes what is left beside it. Lines, strokes and well contents derive from
 * the same boxes, so separately drawn layers of one subject fit together.
 */
#include "layout/writing_paper.h"

#include "base/words.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/grid.h"
#include "scene/wording.h"

namespace {

constexpr Colour ruleColour = 0x6FA8DCFF, baseLineColour = 0xD9534FFF;
constexpr double margin = 32, wordSize = 60;

Box pictureRoom(const Box& well) {
    return {well.x + 16, well.y + 36, well.width - 32, 216};
}

// It starts 8 below the picture's room, which ends at 36 + 216 = 252 from the top of the well.
Box wordRoom(const Box& well) {
    return {well.x + 14, well.y + 260, well.width - 28, 80};
}

Placement fitted(std::shared_ptr<const Picture> picture, const Box& room) {
    // Copied first, because the picture is moved away in the expression that still needs its
    // bounds.
    const Box bounds = picture->bounds;
    // The tighter side decides, so nothing sticks out: 100 by 50 in a room of 184 by 216 grows by
    // 1.84, not 4.32.
    const double scale = std::min(room.width / bounds.width, room.height / bounds.height);
    return moved({.content = std::move(picture)}, room.centre() - bounds.centre() * scale, scale);
}

}  // namespace

WritingPaper::WritingPaper(const Studio& studio, std::string subject) : studio(studio), subject(std::move(subject)) {}

bool WritingPaper::isForNumber() const {
    // The subject must not be empty.
    return std::isdigit(subject.front());
}

std::string WritingPaper::text() const {
    return isForNumber() ? subject : static_cast<char>(std::toupper(subject.front())) + subject;
}

Box WritingPaper::well() const {
    // A row of ten beads needs more room than a picture, and two digits less than two letters.
    const double width = isForNumber() ? 440 : 216;
    // It hangs from the right edge of the page: a letter's well begins at 888, a number's at 664.
    return {page.right() - margin - width, 152, width, 376};
}

Box WritingPaper::ruledArea() const {
    constexpr double left = 184;
    // Three spacings make room for four lines. A letter gets a width of 672, a number 448.
    return {left, 176, well().x - margin - left, 3 * Handwriting::lineSpacing};
}

std::vector<Stroke> WritingPaper::strokes() const {
    const Box area = ruledArea();
    // The writing starts from the middle of the top line, in the same area that blank rules.
    return studio.handwriting.write(text(), isForNumber() ? 44 : 136, {area.centre().x, area.y});
}

Placement WritingPaper::blank() const {
    const auto line = [area = ruledArea()](int index) {
        const double y = area.y + index * Handwriting::lineSpacing;
        return Path::polyline({{area.x, y}, {area.right(), y}});
    };
    return grouped({plate(page, 32, palette::white), stroked(line(0), ruleColour, 3),
                    stroked(line(1), ruleColour, 3, {12, 12}), stroked(line(2), baseLineColour, 4),
                    stroked(line(3), ruleColour, 3), plate(well(), 24, studio.theme.tint)});
}

Placement WritingPaper::illustration(const std::string& word) const {
    // The picture is looked up with a small first letter while the word keeps its own: "Apple"
    // finds "apple" and is written from "_A_pple". The word must not be empty.
    std::string picture = word;
    picture.front() = static_cast<char>(std::tolower(picture.front()));
    const Wording marked{"_" + word.substr(0, 1) + "_" + word.substr(1), wordSize};
    return grouped(
        {fitted(studio.pictures.find(picture), pictureRoom(well())), marked.writeIn(studio.theme, wordRoom(well()))});
}

Placement WritingPaper::beads() const {
    constexpr int rowLength = 10, handful = 5;
    constexpr double largest = 88, gap = 4, rowGap = 16;
    const int count = std::stoi(subject);
    // A short last row starts at the left, so that with 14 the four stand under the first four of
    // the ten.
    const Grid grid{.count = count, .columns = std::min(count, rowLength), .gap = gap, .centresLastRow = false};
    const Box room = pictureRoom(well());
    const double size = std::min(largest, grid.largestCell(room).x);

    std::vector<Placement> parts;
    // Until the loop ends `parts` holds beads alone, so its size is the index of the next: 0 to 4
    // are red, 5 to 9 blue, 10 to 14 red again. The word has to be added afterwards.
    for (const Box& cell : grid.cells(room, {size, size + rowGap})) {
        // The colour changes after every five, so that they can be counted at a glance.
        const Colour colour = studio.theme.colour(parts.size() / handful % 2 ? "blue" : "red");
        parts.push_back(fitted(studio.pictures.find("bead", {.paint = colour}), cell));
    }
    parts.push_back(Wording{numberWord(count), wordSize}.writeIn(studio.theme, wordRoom(well())));
    return grouped(std::move(parts));
}

std::string writingSubject(const std::string& module) {
    // What follows the prefix is the subject, so "number_writing_14" gives "14".
    for (const std::string_view prefix : {"alpha_writing_", "number_writing_"})
        if (module.starts_with(prefix)) return module.substr(prefix.size());
    return {};
}
