/*
 * Joins one FFmpeg encoder to one stream of an output file that the caller owns. The constructor
 * opens the codec and copies its parameters to the stream, so it has to run before the file's
 * header is written. After that send pushes a frame in and writes the packets that are ready; a
 * null frame drains the encoder at the end.
 */
#include "film/encoder.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <stdexcept>

void orThrow(int result, const std::string& what) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error("cannot " + what + ": " + reason);
}

Encoder::Encoder(AVFormatContext& file, const std::string& codecName, const std::string& options,
                 const std::function<void(AVCodecContext&)>& describe)
    : file(file), stream(avformat_new_stream(&file, nullptr)) {
    const AVCodec* kind = avcodec_find_encoder_by_name(codecName.c_str());
    if (!kind) throw std::runtime_error("this FFmpeg has no " + codecName + " encoder");
    codec.reset(avcodec_alloc_context3(kind));
    // One thread and the bit-exact flag keep packets the same from run to run. The global header
    // puts the codec's parameters in the stream's description, where MP4 wants them.
    codec->thread_count = 1;
    codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_GLOBAL_HEADER;
    codec->log_level_offset = AV_LOG_VERBOSE - AV_LOG_WARNING;  // leaves only errors to be printed
    // The size, format and time base have to be set before avcodec_open2, which fixes them.
    describe(*codec);
    orThrow(av_set_options_string(codec->priv_data, options.c_str(), "=", " "), "set up " + codecName);
    orThrow(avcodec_open2(codec.get(), kind, nullptr), "start " + codecName);
    orThrow(avcodec_parameters_from_context(stream->codecpar, codec.get()), "describe a stream");
    stream->time_base = codec->time_base;
}

void Encoder::send(const AVFrame* frame) {
    orThrow(avcodec_send_frame(codec.get(), frame), "encode a video");
    for (;;) {
        const int result = avcodec_receive_packet(codec.get(), packet.get());
        // EAGAIN means that the encoder wants another frame, EOF that it is drained. One frame may
        // yield no packet or several.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        orThrow(result, "encode a video");
        // A picture lasts until the next one; this is the length of the last.
        if (packet->duration == 0) packet->duration = 1;
        // Writing the header may change the stream's time base, so times are converted from the
        // codec's.
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        orThrow(av_interleaved_write_frame(&file, packet.get()), "write a video");
    }
}
