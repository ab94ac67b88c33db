#pragma once

#include <cstdint>
#include <vector>

#include "runtime/services.h"
#include "video/ffmpeg/handles.h"

// Turns decoded frames into pixels of a given size, true to the colours that were filmed.
class Scaler {
public:
    // The stream tells how the camera was held.
    explicit Scaler(const AVStream& stream);

    // Good until the next call; no data where the frame or the size is of no use.
    Pixels convert(const AVFrame& frame, int width, int height);

private:
    Owned<AVFrame> resize(const AVFrame& frame, int width, int height);

    int quarterTurns;  // clockwise, 0 to 3
    Owned<SwsContext> resizer;
    std::vector<std::uint32_t> pixels;
};
