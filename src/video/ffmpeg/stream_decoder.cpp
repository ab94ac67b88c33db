#include "video/ffmpeg/stream_decoder.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// A file of nothing but rubbish must not be searched to its end for one frame.
constexpr int mostPacketsForOneFrame = 64;

}  // namespace

StreamDecoder::StreamDecoder(std::unique_ptr<Container> opened, AVStream& stream)
    : container(std::move(opened)), chosen(stream) {
    for (AVStream* each : std::span{container->format().streams, container->format().nb_streams})
        if (each != &chosen) each->discard = AVDISCARD_ALL;
}

double StreamDecoder::timeOf(const AVFrame& frame) const {
    return (static_cast<double>(frame.best_effort_timestamp) - start()) * av_q2d(chosen.time_base);
}

Owned<AVFrame> StreamDecoder::next() {
    return ahead.valid() ? ahead.get() : decode();
}

void StreamDecoder::decodeAhead() {
    if (!ahead.valid()) ahead = std::async(std::launch::async, &StreamDecoder::decode, this);
}

Owned<AVFrame> StreamDecoder::decode() {
    Owned<AVFrame> frame{av_frame_alloc()};
    if (!frame || !openCodec()) return nullptr;
    for (int fed = 0; fed < mostPacketsForOneFrame; ++fed) {
        const int result = avcodec_receive_frame(codec.get(), frame.get());
        if (result == 0) return frame;
        if (result == AVERROR_EOF) break;
        feed();
    }
    return nullptr;
}

void StreamDecoder::seek(double seconds) {
    ahead = {};  // which waits for its thread
    constexpr double farthest = 1e18;
    const double timestamp = std::clamp(start() + seconds / av_q2d(chosen.time_base), -farthest, farthest);
    av_seek_frame(&container->format(), chosen.index, std::llround(timestamp), AVSEEK_FLAG_BACKWARD);
    if (codec) avcodec_flush_buffers(codec.get());
}

bool StreamDecoder::openCodec() {
    if (triedCodec) return codec != nullptr;
    triedCodec = true;
    const AVCodec* kind = avcodec_find_decoder(chosen.codecpar->codec_id);
    Owned<AVCodecContext> opening{avcodec_alloc_context3(kind)};
    if (!opening || avcodec_parameters_to_context(opening.get(), chosen.codecpar) < 0) return false;
    opening->pkt_timebase = chosen.time_base;
    opening->max_pixels = mostPixels;
    if (avcodec_open2(opening.get(), kind, nullptr) < 0) return false;
    codec = std::move(opening);
    return true;
}

// At the end of the stream an empty packet makes the codec give up the frames that it holds back.
void StreamDecoder::feed() {
    const Owned<AVPacket> packet{av_packet_alloc()};
    if (!packet || av_read_frame(&container->format(), packet.get()) < 0)
        avcodec_send_packet(codec.get(), nullptr);
    else if (packet->stream_index == chosen.index)
        avcodec_send_packet(codec.get(), packet.get());
}

// Pictures are counted from the first one. Sound keeps the file's own zero, before which lies the encoder's lead-in.
double StreamDecoder::start() const {
    const bool known = chosen.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && chosen.start_time != AV_NOPTS_VALUE;
    return known ? static_cast<double>(chosen.start_time) : 0;
}
