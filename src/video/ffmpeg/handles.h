/*
 * Lets a unique_ptr own any of these FFmpeg objects: the pointer's type selects the overload, and
 * with it the matching way to free it.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

struct Release {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVIOContext* reader) const {
        // avio_context_free leaves the buffer alone. FFmpeg may have replaced the one it was
        // given, so the context's present one is freed, while the context can still be asked for
        // it.
        av_free(reader->buffer);
        avio_context_free(&reader);
    }
};

// One of FFmpeg's objects, with its owner.
template <class Object>
using Owned = std::unique_ptr<Object, Release>;
