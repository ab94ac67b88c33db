#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/assembly.h"
#include "paint/painter.h"
#include "runtime/clip.h"

// The course folder of the build that the running program belongs to.
std::filesystem::path courseBesideProgram();

// The course without a window, a sound card or a wall clock. Like the child, it has only the pointer and time.
// A pointer to an instance is good until the next open, tick or pointer event; an id is good for ever.
class Driver {
public:
    explicit Driver(const std::filesystem::path& courseFolder);

    // Lets go of the mouse button and starts anew, in silence, on frame 1 of that module.
    void open(std::string_view module);
    // Each tick moves sounds and videos on, and ends with every load that was requested before its end.
    void tick(int count = 1);
    void move(Point to) { stage().movePointer(to); }
    void press() { stage().pressPointer(); }
    void release() { stage().releasePointer(); }

    // Null where nothing is open.
    Clip* root() { return stage().root(); }
    // Null where that instance is not on the display.
    Instance* find(std::uint64_t id);
    // Paints the stage into a PNG. False where the file cannot be written.
    [[nodiscard]] bool shot(const std::filesystem::path& file, int width = static_cast<int>(stageArea.width));

    // What has happened since the last call, in order.
    std::vector<std::string> takeEvents();
    // The file of each sound playback, and of each video whose sound runs.
    std::vector<std::string> playing() { return course.mixer().playing(); }

    Stage& stage() { return course.stage(); }
    Mixer& mixer() { return course.mixer(); }

private:
    std::vector<std::string> events;
    Assembly course;
    std::optional<Painter> painter;  // made for the first shot
};
