#pragma once

#include <malloc.h>

#include <cstdint>
#include <vector>

#include "driver/driver.h"

// Stands in for the window and the sound card, so that pictures are painted and sounds decoded.
class Outlet {
public:
    explicit Outlet(Driver& course) : course(course) {}

    // Paints what has changed since the last call, `fraction` of a tick after the last one.
    void paint(int width, double fraction = 0) {
        const double scale = width / stageArea.width;
        const int height = static_cast<int>(stageArea.height * scale);
        pixels.resize(static_cast<std::size_t>(width) * height);
        painter.paint(course.stage().marks(fraction), {pixels.data(), width, height, width}, Matrix::scaling(scale));
    }
    // Plays a device's buffer of what sounds.
    void listen() { course.mixer().mix(samples); }
    // What the window does when all has come to rest.
    void rest() {
        painter.tidy();
        malloc_trim(0);
    }

private:
    Driver& course;
    Painter painter;
    std::vector<std::uint32_t> pixels;
    std::vector<Sample> samples = std::vector<Sample>(1024);
};
