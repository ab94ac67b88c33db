#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "video/video_file.h"

// The shared library that holds FFmpeg. Once loaded it stays so.
class DecoderLibrary {
public:
    // On another thread; a second call does nothing.
    void startLoading();
    // Whether loading has ended, well or badly.
    bool ready() const;

    // Loads the library, or waits for it, first. Null where the file or the library is missing or unreadable.
    [[nodiscard]] std::unique_ptr<VideoFile> open(const std::filesystem::path& file);

private:
    std::shared_future<decltype(&openVideoFile)> entryPoint;
};
