#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "module/layout.h"
#include "platform/timeline.h"

// What the stage needs of the world. All of it is called, and calls back, on the stage's one thread.

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The default handle where the file is missing or unreadable.
    virtual SoundHandle play(std::string_view path) = 0;
    virtual void stop(SoundHandle playback) = 0;
    // Leaves the sound of videos alone.
    virtual void stopAll() = 0;
};

// Opaque pixels, 0x00RRGGBB each.
struct Pixels {
    const std::uint32_t* data = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // in pixels
};

// One open video. It begins paused at its start, rests on its last picture, and falls silent when it is destroyed.
class Movie {
public:
    virtual ~Movie() = default;

    // In seconds.
    virtual double duration() const = 0;
    virtual double position() const = 0;
    // False once it has ended.
    virtual bool playing() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    // From 0 to 1.
    virtual void setVolume(double volume) = 0;

    // Stays the same for as long as picture() does, and is negative while there is none to show. Decodes nothing.
    virtual std::int64_t pictureNumber() = 0;
    // The picture at the present position and the given size, good until the next call; no data where it cannot be had.
    virtual Pixels picture(int width, int height) = 0;
};

class MovieSource {
public:
    virtual ~MovieSource() = default;

    // Null where the file is missing or unreadable.
    virtual std::shared_ptr<Movie> open(std::string_view path) = 0;
};

class ModuleSource {
public:
    // Given null where the module is missing or unreadable.
    using Arrival = std::function<void(std::shared_ptr<const Symbol>)>;

    virtual ~ModuleSource() = default;

    // Returns at once; a later deliver() calls `arrival`.
    virtual void request(std::string_view module, Arrival arrival) = 0;
    // Hands over the loads that have ended, in the order of their requests.
    virtual void deliver() = 0;
};

struct Services {
    SoundPlayer& sounds;
    MovieSource& movies;
    ModuleSource& modules;
    // Told what happens, in the words of the probe's events. May be empty.
    std::function<void(std::string)> report;
};
