#pragma once

#include <string>

#include "platform/timeline.h"

// Starts a new playback of its file, over whatever plays unless it stops all sounds first.
struct SoundClick {
    std::string sound;
    bool stopFirst = false;

    bool operator==(const SoundClick&) const = default;
    void operator()(Timeline& clip) const;
};

// Odd clicks start a playback and even clicks stop it. A clip has at most one, since the toggle is the clip's state.
struct TogglingSoundClick {
    std::string sound;

    bool operator==(const TogglingSoundClick&) const = default;
    void operator()(Timeline& clip) const;

    // Makes the next click start a playback.
    static void setToStart(Timeline& clip);
};

// Plays an answer clip from its frame 2, wherever it stands.
struct RevealClick {
    std::string child;

    bool operator==(const RevealClick&) const = default;
    void operator()(Timeline& clip) const;
};

struct VisibilityClick {
    std::string child;
    bool visible = false;

    bool operator==(const VisibilityClick&) const = default;
    void operator()(Timeline& clip) const { clip.setVisible(child, visible); }
};
