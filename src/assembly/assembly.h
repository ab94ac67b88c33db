#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "audio/mixer.h"
#include "runtime/stage.h"
#include "video/movie_files.h"

// The course put together: a stage with the course's clip classes, font, modules, sounds and videos, all read from
// one folder. The window and the probe both run this. Whoever owns it draws the sound from its mixer.
class Assembly {
public:
    struct Hooks {
        // Called on another thread when a load has ended: time for Stage::deliverLoads(). May be empty.
        std::function<void()> wake;
        // See Services::report.
        std::function<void(std::string)> report;
    };

    Assembly(const std::filesystem::path& folder, Hooks hooks,
             MovieFiles::Loading decoders = MovieFiles::Loading::OnDemand);
    ~Assembly();

    // Reads a module at once and makes it the stage's root. False, with an empty stage, where it is unreadable.
    bool open(std::string_view module);
    // Returns when every load requested so far has ended.
    void waitForLoads();

    Stage& stage();
    Mixer& mixer();
    MovieFiles& movies();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
