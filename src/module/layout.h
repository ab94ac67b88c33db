#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "module/motion.h"
#include "module/path.h"

// What a module holds: the layout of its main timeline and of all that lies on it. It holds no code.

// 0xRRGGBBAA; all zero for none.
using Colour = std::uint32_t;

struct Picture {
    std::string name;
    std::string svg;  // a whole document; one unit of its view box is one unit of layout, and the origins coincide
    Box bounds;       // of what it draws

    bool operator==(const Picture&) const = default;
};

// Lines of Andika Bold, each centred on x = 0; together they are centred on y = 0.
struct Text {
    struct Run {
        std::string text;  // "\n" ends a line
        Colour colour = 0;

        bool operator==(const Run&) const = default;
    };
    // From one baseline to the next, in sizes.
    static constexpr double lineHeight = 1.2;

    std::vector<Run> runs;
    double size = 0;
    Box bounds;  // the widest line by all the lines' heights

    bool operator==(const Text&) const = default;
    std::string plain() const;
};

// With neither fill nor stroke it is unseen and still takes the pointer.
struct Shape {
    Path path;
    Colour fill = 0;
    Colour stroke = 0;  // with round ends and joints
    double strokeWidth = 0;
    std::vector<double> dashes;

    bool operator==(const Shape&) const = default;
    Box bounds() const;
};

// The settings of a VideoPlayer.
struct Video {
    enum class Skin : std::uint8_t {
        Full,   // a frame of `border` round the picture, and a bar of controls, `barHeight` high, below it
        Small,  // the picture itself is play and pause
    };
    static constexpr double border = 8, barHeight = 85, narrowestFullSkin = 424;

    std::string file;  // relative to the course folder
    Skin skin = Skin::Full;
    bool startsByItself = true;
    Box picture;
    double radius = 0;  // of a small skin's corners

    bool operator==(const Video&) const = default;
    // The picture with its skin.
    Box bounds() const;
};

struct Placement;

// Placements that move as one. Their frames and keys are those of the timeline that the group lies on.
struct Group {
    std::vector<Placement> children;   // bottom first
    std::shared_ptr<const Path> mask;  // nothing shows, or is hit, outside it
};

// The layout of a Timeline.
struct Symbol {
    std::string className;
    bool button = false;  // takes the pointer, with a hand cursor, whether or not it has handlers
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<int> stops;           // frames that stop it without any code
    std::vector<Placement> children;  // bottom first; scripts reach only these, not those inside groups
};

// How the pointer finds a target. All that lies inside the target, or rides on it, shares its look.
enum class Look : std::uint8_t {
    Up = 1,
    Over = 2,
    Down = 4,
    Gone = 8,  // the target that it rides on is hidden
};
using Looks = std::uint8_t;  // a set of them

template <class... Each>
constexpr Looks looks(Each... each) {
    return (static_cast<Looks>(each) | ...);
}
inline constexpr Looks everyLook = looks(Look::Up, Look::Over, Look::Down, Look::Gone);

struct Placement {
    using Content =
        std::variant<Group, std::shared_ptr<const Picture>, std::shared_ptr<const Text>, std::shared_ptr<const Shape>,
                     std::shared_ptr<const Video>, std::shared_ptr<const Symbol>>;
    static constexpr int toTheEnd = std::numeric_limits<int>::max();

    Content content;
    std::string name;
    // It is one instance while its timeline moves within this run of frames.
    int first = 1, last = toTheEnd;
    bool visible = true;
    Motion motion;

    // The rest changes only what is painted: boxes and hit tests go by the Up look, at rest.
    Looks shownIn = everyLook;
    std::string ridesOn;        // the sibling whose look it takes
    Matrix overLift, downLift;  // in the parent's coordinates, after `motion`
    // Plays once, in the parent's coordinates, from the moment the instance is built (its frame 1), whatever its
    // timeline does. It ends on the plain pose.
    Motion arrival;

    // Null where the content is of another kind.
    template <class Kind>
    const Kind* as() const {
        const auto* held = std::get_if<std::shared_ptr<const Kind>>(&content);
        return held ? held->get() : nullptr;
    }
    Group* group() { return std::get_if<Group>(&content); }
    const Group* group() const { return std::get_if<Group>(&content); }
};

// A placement of a Picture, Text, Shape, Video or Symbol, at the origin.
template <class Kind>
Placement place(Kind content) {
    return {.content = std::make_shared<const Kind>(std::move(content))};
}

inline Placement grouped(std::vector<Placement> children) {
    return {.content = Group{.children = std::move(children)}};
}
