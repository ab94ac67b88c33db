/*
 * Drives the course by explicit calls, with time passing only in tick.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "driver/image.h"
#include "paint/png.h"

std::filesystem::path courseBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("course");
}

// The callback fills events, which is declared before course and so already exists while course is
// being built.
Driver::Driver(const std::filesystem::path& courseFolder)
    : course(courseFolder, {.report = [this](std::string event) { events.push_back(std::move(event)); }}) {}

void Driver::open(std::string_view module) {
    course.open(module);
}

void Driver::tick(int count) {
    for (int done = 0; done < count; ++done) {
        mixer().advance(1.0 / framesPerSecond);
        stage().tick();
        // Waiting before delivery makes the result of a tick independent of how fast loading runs.
        course.waitForLoads();
        stage().deliverLoads();
    }
}

Instance* Driver::find(std::uint64_t id) {
    Instance* found = nullptr;
    if (root())
        root()->walk([&](Instance& each) {
            if (each.id() == id) found = &each;
        });
    return found;
}

bool Driver::shot(const std::filesystem::path& file, int width) {
    const double scale = width / stageArea.width;
    // A very small width could round the height to 0, so it is held at 1.
    const int height = std::max(1, static_cast<int>(std::lround(stageArea.height * scale)));
    Image image{width, height};
    if (!painter) painter.emplace();
    painter->forget();
    painter->paint(stage().marks(), image.canvas(), Matrix::scaling(scale));
    return writePng(image.canvas(), file);
}

std::vector<std::string> Driver::takeEvents() {
    // Hands over the list and leaves an empty one for what comes next.
    return std::exchange(events, {});
}
