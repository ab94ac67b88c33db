#include "boards/activity_clip.h"
#include "boards/boards.h"
#include "boards/click_target.h"

namespace {

// Question k lies on frame k and has buttons of its own, one for each answer position that is still open.
struct Question {
    std::string_view rightButton;
    int rightPosition = 0;
    Names wrongButtons;
    std::vector<int> wrongPositions;
};

std::vector<Question> questions() {
    // clang-format off
    return {
        {"button_1", 4, numbered("button_",  8, 13), {1, 2, 3, 5, 6, 7}},
        {"button_2", 6, numbered("button_", 14, 18), {1, 2, 3, 5, 7}},
        {"button_3", 3, numbered("button_", 19, 22), {1, 2, 5, 7}},
        {"button_4", 1, numbered("button_", 23, 25), {2, 5, 7}},
        {"button_5", 7, numbered("button_", 26, 27), {2, 5}},
        {"button_6", 2, numbered("button_", 28, 28), {5}},
        {"button_7", 5},
    };
    // clang-format on
}

std::string sadClip(int position) {
    return "sad_" + std::to_string(position);
}

}  // namespace

void defineSevenStepChoice(ClipClasses& classes) {
    ClipClass& clip = classes.define("Unit_15_4_6", "Symbol1copy7_68");
    const std::vector<Question> rows = questions();
    int frame = 1;
    for (const Question& row : rows) {
        const auto answer = [&](std::string_view button, int position) {
            return ClickTarget{clip, button, frame}.until(frame).showingCard(position - 1);
        };
        answer(row.rightButton, row.rightPosition).onClick(playFrom(frame + 1));
        for (std::size_t k = 0; k < row.wrongButtons.size(); ++k)
            answer(row.wrongButtons[k], row.wrongPositions.at(k)).reveals(sadClip(row.wrongPositions[k]));
        clip.stopOn(frame++);
    }
    clip.stopOn(frame);
    // The first right position is never a wrong one, so nothing plays its sad clip.
    addChildren(clip, {sadClip(rows.front().rightPosition)});
}
