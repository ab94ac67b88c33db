#include "video/ffmpeg/scaler.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "look/palette.h"
#include "video/ffmpeg/yuv.h"

namespace {

constexpr int longestSide = 8192;

struct Size {
    int width = 0, height = 0;

    Size turned(int quarterTurns) const { return quarterTurns % 2 ? Size{height, width} : *this; }
};

int quarterTurnsOf(const AVStream& stream) {
    const std::uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const double degrees = matrix ? -av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix)) : 0;
    return std::isfinite(degrees) ? static_cast<int>(std::lround(degrees / 90) + 4) % 4 : 0;
}

// Where the pixels of a frame go in the picture: the first one, and the steps to the next in its row and its column.
struct Route {
    int start = 0, along = 0, down = 0;
};

Route routeInto(Size room, Size shown, int quarterTurns) {
    const int corner = (room.height - shown.height) / 2 * room.width + (room.width - shown.width) / 2;
    const int right = shown.width - 1, bottom = (shown.height - 1) * room.width;
    const Route routes[] = {{corner, 1, room.width},
                            {corner + right, room.width, -1},
                            {corner + right + bottom, -1, -room.width},
                            {corner + bottom, -room.width, 1}};
    return routes[quarterTurns];
}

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

void paintPlanes(const AVFrame& planes, const YuvMatrix& matrix, const Route& route, std::span<std::uint32_t> pixels) {
    const bool upright = route.along == 1;
    std::vector<std::uint32_t> toTurn(upright ? 0 : planes.width);
    const Size half{(planes.width + 1) / 2, (planes.height + 1) / 2};
    std::vector<std::uint8_t> u(2 * half.width), v(u.size());
    const auto row = [&](int plane, int y) { return planes.data[plane] + y * planes.linesize[plane]; };
    for (int y = 0; y < planes.height; ++y) {
        const int nearer = y / 2, farther = std::clamp(nearer + (y % 2 ? 1 : -1), 0, half.height - 1);
        widenRow(row(1, nearer), row(1, farther), u.data(), half.width);
        widenRow(row(2, nearer), row(2, farther), v.data(), half.width);
        const int first = route.start + y * route.down;
        convertRow(matrix, row(0, y), u.data(), v.data(), upright ? &pixels[first] : toTurn.data(), planes.width);
        for (int x = 0; x < std::ssize(toTurn); ++x) pixels[first + x * route.along] = toTurn[x];
    }
}

}  // namespace

Scaler::Scaler(const AVStream& stream) : quarterTurns(quarterTurnsOf(stream)) {}

// swscale's own ways to RGB are either some levels off, which shows as a box round a video on the same backdrop, or
// several times too slow. So it only resizes the planes.
Pixels Scaler::convert(const AVFrame& frame, int width, int height) {
    if (std::min({width, height, frame.width, frame.height}) < 1 || std::max(width, height) > longestSide) return {};
    const Size room{width, height}, size = fitted(frame, room.turned(quarterTurns));
    const Owned<AVFrame> planes = resize(frame, size.width, size.height);
    if (!planes) return {};

    pixels.resize(static_cast<std::size_t>(width) * height);
    if (size.width * size.height < width * height) std::ranges::fill(pixels, palette::ink >> 8);
    paintPlanes(*planes, matrixOf(frame), routeInto(room, size.turned(quarterTurns), quarterTurns), pixels);
    return {.data = pixels.data(), .width = width, .height = height, .stride = width};
}

// The frame that FFmpeg allocates is padded, which swscale needs: it writes past the end of a row.
Owned<AVFrame> Scaler::resize(const AVFrame& frame, int width, int height) {
    constexpr AVPixelFormat format = AV_PIX_FMT_YUV420P;
    if (frame.format == format && frame.width == width && frame.height == height)
        return Owned<AVFrame>{av_frame_clone(&frame)};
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
