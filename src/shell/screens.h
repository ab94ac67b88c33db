#pragma once

#include <string>
#include <string_view>

// The frames, labels and names of the course shell's one Timeline. Each label lies on its screen's own frame.

inline constexpr std::string_view shellModule = "shell";
inline constexpr int unitCount = 30;
inline constexpr int partsPerUnit = 2;

// The button that every LessonPartScreen shows and nothing wires.
inline constexpr std::string_view homePlate = "home";
// A clip that the shell places and no code touches.
inline constexpr std::string_view shellSpareClip = "loader_u_1_p_1";

struct IntroScreen {
    static constexpr int frame = 1;
    static constexpr std::string_view label = "in_go";
    static constexpr std::string_view skipButton = "skip";
    static constexpr std::string_view loaderClass = "loader_101_4";
    static constexpr std::string_view module = "in_ani";
    // The unit buttons up to this one lie on its frame, to be hidden there, as do `homePlate` and unit 1's two
    // lesson-part buttons.
    static constexpr int lastHiddenUnit = 29;
};

struct UnitMenu {
    static constexpr int frame = 5;
    static constexpr int wiringFrame = 7;
    static constexpr int stopFrame = 10;
    static constexpr std::string_view label = "start";
    static constexpr std::string_view introButton = "in_start";
    static constexpr std::string_view logoLoaderClass = "logo_loader_12";
    static constexpr std::string_view logoModule = "logo";
};

struct UnitScreen {
    int frame = 0;
    std::string label;
    std::string button;  // on the UnitMenu, and leads here
    std::string homeButton;
};

struct LessonPartScreen {
    int frame = 0;
    std::string label;
    std::string button;  // on the UnitScreen, and leads here
    std::string homeButton;
    std::string loaderClass;
    std::string module;
};

// `unit` runs from 1 to unitCount and `part` from 1 to partsPerUnit.
UnitScreen unitScreen(int unit);
LessonPartScreen lessonPartScreen(int unit, int part);
