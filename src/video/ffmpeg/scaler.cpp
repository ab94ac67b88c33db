#include "video/ffmpeg/scaler.h"

#include <algorithm>
#include <cmath>

#include "look/palette.h"
#include "video/ffmpeg/yuv.h"

namespace {

constexpr int longestSide = 8192;

struct Size {
    int width = 0, height = 0;
};

// A shape that is nearly right is stretched: rounding to whole pixels must not give a picture bars.
Size fitted(const AVFrame& frame, Size room) {
    constexpr double tolerance = 1.05;
    const double pixelShape = frame.sample_aspect_ratio.num > 0 ? av_q2d(frame.sample_aspect_ratio) : 1;
    const double wider = pixelShape * frame.width / frame.height * room.height / room.width;
    if (wider > tolerance) return {room.width, std::max(1, static_cast<int>(room.height / wider))};
    if (wider < 1 / tolerance) return {std::max(1, static_cast<int>(room.width * wider)), room.height};
    return room;
}

// swscale narrows the range of the formats that it knows to be full; the rest keep theirs.
bool staysFullRange(const AVFrame& frame) {
    const std::string_view format = av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame.format));
    return frame.color_range == AVCOL_RANGE_JPEG && format.starts_with("yuv") && !format.starts_with("yuvj");
}

YuvMatrix matrixOf(const AVFrame& frame) {
    constexpr int highDefinition = 720;
    const bool full = staysFullRange(frame);
    const bool untagged = frame.colorspace == AVCOL_SPC_UNSPECIFIED;
    if (frame.colorspace == AVCOL_SPC_BT709 || (untagged && frame.height >= highDefinition))
        return {0.2126, 0.0722, full};
    if (frame.colorspace == AVCOL_SPC_BT2020_NCL) return {0.2627, 0.0593, full};
    return {0.299, 0.114, full};
}

}  // namespace

// swscale's own ways to RGB are either some levels off, which shows as a box round a video on the same backdrop, or
// several times too slow. So it only resizes the planes.
Pixels Scaler::convert(const AVFrame& frame, int width, int height) {
    if (std::min({width, height, frame.width, frame.height}) < 1 || std::max(width, height) > longestSide) return {};
    const Size size = fitted(frame, {width, height});
    const Owned<AVFrame> planes = resize(frame, size.width, size.height);
    if (!planes) return {};

    pixels.resize(static_cast<std::size_t>(width) * height);
    if (size.width < width || size.height < height) std::ranges::fill(pixels, palette::ink >> 8);
    std::uint32_t* corner = &pixels[(height - size.height) / 2 * width + (width - size.width) / 2];
    const YuvMatrix matrix = matrixOf(frame);
    for (int y = 0; y < size.height; ++y) {
        const auto row = [&](int plane) { return planes->data[plane] + y * planes->linesize[plane]; };
        convertRow(matrix, row(0), row(1), row(2), corner + y * width, size.width);
    }
    return {.data = pixels.data(), .width = width, .height = height, .stride = width};
}

// The frame that FFmpeg allocates is padded, which swscale needs: it writes past the end of a row.
Owned<AVFrame> Scaler::resize(const AVFrame& frame, int width, int height) {
    constexpr AVPixelFormat format = AV_PIX_FMT_YUV444P;
    resizer.reset(sws_getCachedContext(resizer.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), width, height, format,
                                       SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    Owned<AVFrame> planes{av_frame_alloc()};
    if (!resizer || !planes) return nullptr;
    planes->format = format;
    planes->width = width;
    planes->height = height;
    if (av_frame_get_buffer(planes.get(), 0) < 0 ||
        sws_scale(resizer.get(), frame.data, frame.linesize, 0, frame.height, planes->data, planes->linesize) < 0)
        return nullptr;
    return planes;
}
