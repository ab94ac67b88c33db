#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <functional>
#include <memory>
#include <string>

// Throws where a call of FFmpeg's has failed.
void orThrow(int result, const std::string& what);

// A deleter for the handles that FFmpeg frees through their address.
template <auto release>
struct ReleaseBy {
    void operator()(auto* handle) const { release(&handle); }
};
using Frame = std::unique_ptr<AVFrame, ReleaseBy<av_frame_free>>;

// One stream of a file that is being written, with its encoder. The same frames give the same packets.
class Encoder {
public:
    // `options` is "name=value" pairs with spaces between them.
    Encoder(AVFormatContext& file, const std::string& codecName, const std::string& options,
            const std::function<void(AVCodecContext&)>& describe);

    void encode(const AVFrame& frame) { send(&frame); }
    void finish() { send(nullptr); }
    int samplesPerFrame() const { return codec->frame_size; }

private:
    void send(const AVFrame* frame);

    AVFormatContext& file;
    AVStream* stream;
    std::unique_ptr<AVCodecContext, ReleaseBy<avcodec_free_context>> codec;
    std::unique_ptr<AVPacket, ReleaseBy<av_packet_free>> packet{av_packet_alloc()};
};
