#pragma once

#include <memory>

#include "audio/sound.h"
#include "runtime/services.h"

// An open MP4 file: all that the program knows of the decoder library. Only picture() and reading the sound decode.
class VideoFile {
public:
    virtual ~VideoFile() = default;

    // In seconds.
    virtual double duration() const = 0;
    // Null for a silent video. It is independent of this object, and may be read on another thread.
    virtual std::unique_ptr<Sound> openSound() const = 0;

    // The number of the picture that shows at that time; negative once the pictures have proved unreadable.
    virtual int pictureAt(double seconds) const = 0;
    // Good until the next call. A picture of another shape is fitted between dark bars. Where one cannot be decoded
    // the last good one stands in, or there is no data.
    virtual Pixels picture(int number, int width, int height) = 0;
};

// The library's one entry point. The caller owns the result, which is null where the file is missing or unreadable.
extern "C" [[gnu::visibility("default")]] VideoFile* openVideoFile(const char* file);
