#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "support/test_course.h"

using Lines = TestCourse::Lines;

// Where a lesson's main timeline stands.
struct Place {
    int frame = 0;
    int slide = 0;        // what the slide counter holds
    std::string buttons;  // which of "previous next replay" show

    bool operator==(const Place&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& place);
};

// A lesson, at rest on one of its slides, or on its title for slide 0. The events of the way there are forgotten.
class Lesson : public TestCourse {
public:
    Lesson(std::string_view module, int slide, const std::filesystem::path& folder = builtCourse());

    Place place();
    // Clicks the button and lets the main timeline come to rest.
    void turn(std::string_view button);
    // Whether a click on the button cuts a sound that has just begun.
    bool clickCutsSound(std::string_view button);
};
