#pragma once

#include <cstdint>
#include <optional>

#include "runtime/marks.h"

// How one thing's marks are laid down.
struct Brush {
    std::uint64_t owner = 0;  // the same from list to list, and unlike any other thing's
    Matrix matrix;            // from the thing's own coordinates to the stage's
    double drawn = 1;
};

// One placement at one moment.
struct Appearance {
    const Placement& placement;
    std::uint64_t owner = 0;
    Pose pose;
    Look look = Look::Up;
    double age = 0;  // in frames since it was built
};

inline bool isShownIn(const Placement& placement, Look look) {
    return placement.shownIn & looks(look);
}

// Whether a placement's arrival is still under way `age` frames after it was built.
bool isArriving(const Placement& placement, double age);

// Collects marks, bottom first.
class MarkWriter {
public:
    using Content = decltype(Mark::content);

    // One mark of the brush's owner. Each of an owner's marks has a `part` of its own, up to 254.
    void add(const Brush& brush, Content content, std::uint8_t part = 0);

    // Adds a placement's picture, text or shape, and then what `inside` adds with the brush that it is given: all of it
    // posed, lifted, faded and masked as the placement says. Adds nothing where it cannot be seen.
    template <class Inside>
    void place(const Appearance& appearance, const Brush& parentBrush, const Inside& inside) {
        const std::optional<Opened> opened = open(appearance, parentBrush);
        if (!opened) return;
        inside(opened->brush);
        close(*opened, appearance.placement);
    }

    Marks take() { return std::move(marks); }

private:
    struct Opened {
        Brush brush;
        double alpha = 1;
        std::size_t firstMark = 0;
    };

    std::optional<Opened> open(const Appearance& appearance, const Brush& parentBrush);
    void addArt(const Brush& brush, const Placement::Content& content);
    void close(const Opened& opened, const Placement& placement);

    Marks marks;
};
