#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/slide_table.h"
#include "shell/screens.h"
#include "support/test_course.h"
#include "witness.h"

// Goes through the course by pointer, from the intro on, under the eyes of a witness.
class Walker {
public:
    // Watches the intro to its end, and goes on to the menu.
    Walker();

    // From the menu and back to it: leafs through the lesson untouched, does all that it offers, and leafs again.
    void walkLesson(int unit, int part);

    const Testimony& testimony() const { return witness.testimony(); }

private:
    // A line for each clip and video that shows.
    using PageState = std::vector<std::string>;

    void leafTo(int page);
    void checkPage(int page);
    void playThrough();
    void turn(const HoverButton& button, int toPage);
    PageState stateAtStop();
    int shownPage();

    TestCourse course{shellModule};
    Witness witness{course.driver()};
    std::string lesson;
    std::map<int, PageState> firstStates;  // of the lesson's pages, before anything on them was touched
};
