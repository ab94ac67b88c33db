#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "audio/sound.h"
#include "video/ffmpeg/stream_decoder.h"

// The sound of a video. It opens the file for itself, on the first read, and so shares nothing with the pictures.
class Soundtrack final : public Sound {
public:
    Soundtrack(std::filesystem::path file, double seconds);

    std::int64_t length() const override { return samples; }
    void read(std::int64_t first, std::span<Sample> out) override;

private:
    void open();
    void seek(std::int64_t sample);
    void decodeUpTo(std::int64_t sample);
    bool decodeMore();
    bool prepareResampler(AVFrame& frame);
    void dropBefore(std::int64_t sample);

    std::filesystem::path file;
    std::int64_t samples;
    bool triedFile = false;
    std::optional<StreamDecoder> decoder;
    Owned<SwrContext> resampler;

    std::int64_t expected = 0;  // where the next read begins, unless there has been a jump
    std::vector<Sample> decoded;
    std::optional<std::int64_t> decodedFrom;  // empty until a frame has told where a seek has landed
};
