#pragma once

#include "desktop/installation.h"
#include "desktop/virtual_screen.h"
#include "support/test_course.h"

// A child at the real program. A twin of the course, without a window, gets the same input, and so knows where things
// lie and what the window must come to show. Paths are TestCourse's; the window must keep the stage's shape.
class Sitting {
public:
    // Returns when the intro is showing.
    Sitting(VirtualScreen& screen, const Installation& installation, Installation::SoundDevice device);

    // These return at once.
    void hover(std::string_view path);
    void click(std::string_view path);
    void pressEscape();

    // Whether the window shows what the twin does once that has come to rest.
    bool showsTheSame();
    // Waits for that, and for the program's own rest. Throws where it does not come.
    void waitForRest();

    // These wait for the rest: from the intro to the menu, and from there to a lesson's title.
    void skipIntro();
    void openLesson(int unit, int part);

    Process& program() { return process; }

private:
    VirtualScreen& screen;
    Process process;
    TestCourse course;
    std::string lastInput = "the start";
};
