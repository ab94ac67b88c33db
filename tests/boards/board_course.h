#pragma once

#include <string>
#include <string_view>

#include "support/test_course.h"

using Lines = TestCourse::Lines;

// A lesson, turned to the slide that shows a board. The events of the way there are forgotten.
class BoardCourse : public TestCourse {
public:
    BoardCourse(std::string_view module, std::string_view board, const std::filesystem::path& folder = builtCourse());

    // The path of something inside the board.
    std::string part(std::string_view name) const { return board + "/" + std::string(name); }
    int boardFrame() { return frame(board); }
    bool boardRunning() { return running(board); }
    // Ticks until the board is on that frame.
    void tickUntilFrame(int target);
    // Lets the guide finish.
    void tickUntilSilent();

    // Clicks there and tells all that the click did: "start NAME" for each of the board's clips that it sent to frame
    // 2, in the order of their names, and then the events.
    Lines tapAt(Point point);
    // Likewise on a part of the board, once it is within reach and what the last click started is past frame 2.
    Lines tap(std::string_view name);
    // The board's hidden parts, by name.
    Lines hidden();
    // Turns one slide back, and forward again until the board shows.
    void leaveAndComeBack();

private:
    const std::string board;
};
