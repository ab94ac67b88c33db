#pragma once

#include <set>
#include <string>

#include "support/test_course.h"

using Lines = TestCourse::Lines;
using Names = std::set<std::string>;

// The whole course, from its start.
class ShellCourse : public TestCourse {
public:
    explicit ShellCourse(const std::filesystem::path& folder = builtCourse()) : TestCourse("shell", folder) {}

    // Clicks each button in turn and lets the shell come to rest. Only the events of the last are kept.
    void go(const Lines& buttons) {
        for (const std::string& button : buttons) {
            forgetEvents();
            click(button);
            tickUntilStopped();
        }
    }

    // The shell's own buttons that a press can reach.
    Names offered() {
        Names names;
        for (const auto& child : clip().children())
            if (child->kind() == Instance::Kind::Button && reachable(child->name())) names.insert(child->name());
        return names;
    }
};
