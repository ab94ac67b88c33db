#pragma once

#include <future>

#include "video/ffmpeg/container.h"

// Nothing larger is decoded, so that a file cannot claim the machine's memory.
inline constexpr std::int64_t mostPixels = 4096 * 2304;

// The frames of one stream of a container, in the order in which they are shown or heard.
class StreamDecoder {
public:
    // The stream is one of the container's. The codec is not opened before the first frame is wanted.
    StreamDecoder(std::unique_ptr<Container> container, AVStream& stream);

    AVStream& stream() const { return chosen; }
    // From the stream's start, in seconds.
    double timeOf(const AVFrame& frame) const;

    // Null at the end, and where nothing more can be decoded.
    [[nodiscard]] Owned<AVFrame> next();
    // Sets another thread to work on the frame that next() will give.
    void decodeAhead();
    // Goes to the last key frame that is not after that time.
    void seek(double seconds);

private:
    Owned<AVFrame> decode();
    bool openCodec();
    void feed();
    double start() const;

    std::unique_ptr<Container> container;
    AVStream& chosen;
    Owned<AVCodecContext> codec;
    bool triedCodec = false;
    std::future<Owned<AVFrame>> ahead;  // last, so that its thread ends before what it uses
};
