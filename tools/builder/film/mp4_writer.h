#pragma once

#include <memory>
#include <string>
#include <vector>

#include "film/yuv_picture.h"

// Encodes H.264 and AAC into an MP4 file whose index comes first. Its functions throw where FFmpeg fails.
class Mp4Writer {
public:
    static constexpr int picturesPerSecond = 24;

    // `soundtrack` is mono, at `samplesPerSecond`; where it is empty the file has no sound.
    Mp4Writer(int width, int height, std::vector<float> soundtrack);
    ~Mp4Writer();

    // The picture shows from `number` / picturesPerSecond until the next one. Numbers rise from 0, and may skip.
    void add(YuvPicture& picture, int number);
    // The file's bytes.
    std::string finish();

private:
    struct State;
    std::unique_ptr<State> state;
};
