#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "base/entry.h"
#include "module/path.h"

// One movement of the pen, with the cue that stands beside it.
struct Stroke {
    static constexpr double penWidth = 28, badgeRadius = 19, arrowWidth = 5;

    Path path;
    int number = 1;  // within its character
    Point badge;     // where that number stands
    Path arrow;      // empty for a dot
};

// How each letter and digit is written.
class Handwriting {
public:
    // From one line of the paper to the next.
    static constexpr double lineSpacing = 116;

    // `characters` maps each to its strokes. Fails where a cue touches a stroke or another cue.
    explicit Handwriting(const Entry& characters);

    // The strokes of a text in the order of writing, centred on x = `top.x`, on paper whose first line is at `top.y`.
    // Characters are `gap` apart, or as much more as their cues need. Throws a ContentError for an unknown one.
    std::vector<Stroke> write(std::string_view text, double gap, Point top = {}) const;

private:
    std::map<char, std::vector<Stroke>> strokesOf;
};

// The ways of the pen, one after another.
Path pathThrough(const std::vector<Stroke>& strokes);
