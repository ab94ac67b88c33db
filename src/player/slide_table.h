#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A clip used as a button: the pointer's coming and going plays it from its own labels.
struct HoverButton {
    std::string_view name, overLabel, outLabel;

    bool operator==(const HoverButton&) const = default;
};

// These three lie on every frame of every lesson.
inline constexpr HoverButton nxt_btn{.name = "nxt_btn", .overLabel = "nxtOver", .outLabel = "nxtOut"};
inline constexpr HoverButton pre_btn{.name = "pre_btn", .overLabel = "nxtOver", .outLabel = "nxtOut"};
inline constexpr HoverButton reloadBtn{.name = "reloadBtn", .overLabel = "re_over", .outLabel = "re_out"};

// The button that plays the end of one slide again.
struct SlideReplayButton {
    static constexpr std::string_view name = "button_13";

    int armedOn = 0, playsFrom = 0;
};

// The frames of the title slide or of a numbered one.
struct Page {
    std::string label;
    int entry = 0;
    int stop = 0;      // where it comes to rest when it is entered
    int lastStop = 0;  // its last frame: later than `stop` where its own clips lead on to further stop frames
};

// All that one lesson's main timeline differs in from another's.
struct SlideTable {
    std::string_view module;
    // The title's stop frame, then each slide's. A slide is entered on the frame after the stop before it.
    std::vector<int> stops;
    std::vector<int> stopAllSounds;
    int videoPlayers = 0;
    std::optional<SlideReplayButton> button_13;
    bool showsReplay = true;
    int replayPage = 0;    // the page that `reloadBtn` leads to
    int furtherStops = 0;  // stop frames that follow the last slide's own
    // Placed, and touched by no code.
    std::vector<std::string> clips;
    std::vector<std::string> unwiredButtons;

    int slideCount() const { return static_cast<int>(stops.size()) - 1; }
    // The title slide is page 0 and slide k is page k.
    std::vector<Page> pages() const;
};

// "start" for the title slide, "s<k>" for slide k.
std::string pageLabel(int page);

// The sixty lessons, in the order of the course.
std::span<const SlideTable> slideTables();

// Null for a module that is no lesson.
const SlideTable* findSlideTable(std::string_view module);
