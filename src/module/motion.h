#pragma once

#include <cstdint>
#include <vector>

#include "module/matrix.h"

// Where and how something lies in its parent: scaled, then turned, about its own origin, and then moved.
struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double turn = 0;  // degrees, clockwise
    double alpha = 1;
    double drawn = 1;  // how much of the strokes inside it is drawn, from their start

    bool operator==(const Pose&) const = default;
    Matrix matrix() const;
};

enum class Channel : std::uint8_t { X, Y, ScaleX, ScaleY, Turn, Alpha, Drawn };

// The field of Pose that a channel moves.
double Pose::*fieldOf(Channel channel);

// How a value comes to a key from the one before. Step holds the old value until the key.
enum class Ease : std::uint8_t { Linear, In, Out, InOut, Step };

struct Key {
    double frame = 1;  // may lie between frames, and outside the timeline
    double value = 0;
    Ease ease = Ease::Linear;

    bool operator==(const Key&) const = default;
};

// One channel over time. Before its first key and after its last it holds that key's value.
struct Track {
    Channel channel = Channel::X;
    std::vector<Key> keys;  // at least one, in order; of several on one frame the last holds from there

    bool operator==(const Track&) const = default;
    double at(double frame) const;
    // Whether its value changes anywhere after `from`, up to `to`.
    bool movesBetween(double from, double to) const;
};

// A pose, and the tracks (one for each channel at most) that overrule it.
struct Motion {
    Pose pose;
    std::vector<Track> tracks;

    bool operator==(const Motion&) const = default;
    Pose at(double frame) const;
    // The frame of the latest key, or 1.
    double end() const;

    // Takes a channel from whatever value it has at `from` to `value` at `to`. Its keys after `from` are dropped.
    void animate(Channel channel, double from, double to, double value, Ease ease = Ease::InOut);
    // Changes a channel at once.
    void set(Channel channel, double frame, double value) { animate(channel, frame, frame, value, Ease::Step); }
};
