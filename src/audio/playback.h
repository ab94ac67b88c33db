#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "audio/sound.h"

// A place in a sound, which a Mixer moves on while it plays. It begins paused at the start, and pauses at the end.
// Any thread may use it.
class Playback {
public:
    // Without a sound it only keeps time. `onPlay` is called by every play().
    Playback(std::unique_ptr<Sound> sound, std::int64_t length, std::function<void()> onPlay);

    void play();
    void pause();
    void seek(double seconds);
    void setVolume(double volume);

    bool playing() const;
    // Whether it plays, has a sound and is not turned down to nothing.
    bool audible() const;
    // In seconds.
    double duration() const;
    // Of what is being heard, in seconds.
    double position() const;

    // For the mixer: moves on by the samples that it adds to `sum`. `scratch` is as long as that.
    void addTo(std::span<Sample> sum, std::span<Sample> scratch);
    void skip(std::int64_t samples);

private:
    void moveOn(std::int64_t samples);

    const std::unique_ptr<Sound> sound;
    const std::int64_t length;
    const std::function<void()> onPlay;

    mutable std::mutex mutex;
    bool running = false;
    float volume = 1;
    std::int64_t next = 0;   // the first sample not yet mixed
    std::int64_t heard = 0;  // behind `next` by what a device has been given and is still playing
};
