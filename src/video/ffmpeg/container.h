#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "video/ffmpeg/handles.h"

// A file read as MP4, whatever it holds. It cannot lead to another file or to a URL.
class Container {
public:
    // Reads only the index. Null where the file is missing, no MP4, or shorter than its index says.
    [[nodiscard]] static std::unique_ptr<Container> open(const std::filesystem::path& file);

    AVFormatContext& format() { return *input; }
    // The first stream of that type that has samples in a codec that we decode, or null.
    AVStream* stream(AVMediaType type) const;

private:
    static int read(void* self, std::uint8_t* into, int wanted);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);

    bool readIndex();
    bool complete() const;

    std::ifstream file;
    std::int64_t size = 0;
    Owned<AVIOContext> reader;
    Owned<AVFormatContext> input;
};
