/*
 * Derives the frames, labels, button names, loader classes and modules of the units from their
 * numbers alone. Nothing is stored or checked, so equal arguments give equal screens, and callers
 * keep to the ranges. The irregular names are deliberate cases here and must stay exactly as
 * spelled.
 */
#include "shell/screens.h"

namespace {

using std::to_string;

// A unit has three screens, six frames apart.
constexpr int screenSpacing = 6;
// Unit 2 has its own screen on frame 30 and its parts on 36 and 42; unit 3 follows on 48.
constexpr int framesPerUnit = 3 * screenSpacing;

// The first two units name their home buttons in a way of their own.
constexpr int earlyUnits = 2;

std::string numbers(int first, int second) {
    return to_string(first) + "_" + to_string(second);
}

// Unit 1, part 2 gives "loader_2_14", unit 2, part 1 "loader_u_2_1_15", and unit 6, part 1
// "loade_6_1_23".
std::string loaderClass(int unit, int part) {
    const std::string ending = numbers(part, 2 * unit + part + 10);
    if (unit == 1) return "loader_" + ending;
    if (unit == 2) return "loader_u_2_" + ending;
    return (unit <= 5 ? "loader_" : "loade_") + to_string(unit) + "_" + ending;
}

std::string lessonModule(int unit, int part) {
    if (unit == unitCount) return part == 1 ? "Unit_29_7_9" : "vocabulary";
    return "Unit_" + to_string(unit) + (part == 1 ? "_1_3" : "_4_6");
}

}  // namespace

// Unit 1 lies on frame 11, straight after the menu's stop, where the formula would give 12. Unit 4
// gets frame 66 and "home_304".
UnitScreen unitScreen(int unit) {
    return {
        .frame = unit == 1 ? UnitMenu::stopFrame + 1 : framesPerUnit * unit - screenSpacing,
        .label = "u_" + to_string(unit),
        .button = "uBtn_" + to_string(unit),
        .homeButton = unit <= earlyUnits ? "home_home" : "home_30" + to_string(unit),
    };
}

// The first two units count their home buttons through, so unit 2, part 1 has "home_3"; unit 3,
// part 1 has "home_303_1".
LessonPartScreen lessonPartScreen(int unit, int part) {
    return {
        .frame = framesPerUnit * unit + screenSpacing * (part - 1),
        .label = "u_" + to_string(unit) + "_p_" + to_string(part),
        .button = "lessBtn_" + numbers(unit, part),
        .homeButton = unit <= earlyUnits ? "home_" + to_string(partsPerUnit * (unit - 1) + part)
                                         : "home_30" + numbers(unit, part),
        .loaderClass = loaderClass(unit, part),
        .module = lessonModule(unit, part),
    };
}
