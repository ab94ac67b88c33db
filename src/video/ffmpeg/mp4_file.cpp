/*
 * Serves a video's pictures by number, with a table of times built from the index before anything
 * is decoded. pictureAt() turns a time into a number, and picture() decodes forward to that
 * number's time, seeking only if it must, then scales the frame and keeps the pixels for repeated
 * calls. Sound is read separately, from the path.
 */
#include <algorithm>
#include <limits>
#include <mutex>

#include "video/ffmpeg/scaler.h"
#include "video/ffmpeg/soundtrack.h"
#include "video/video_file.h"

namespace {

constexpr double longestSeconds = 4 * 60 * 60;
constexpr std::size_t largestAllocation = 48 << 20;
constexpr int mostFramesForOnePicture = 300;  // a file without key frames must not freeze the window on a seek
constexpr double timeSlack = 0.002;           // seconds: times are rounded to the stream's units and to samples

double secondsOf(const AVStream& stream, double units) {
    return units * av_q2d(stream.time_base);
}

// FFmpeg states an unknown duration as the lowest 64-bit integer. That comes out hugely negative,
// so the other stream's length wins where the longer of the two is taken.
double lengthOf(const AVStream* stream) {
    return stream ? secondsOf(*stream, static_cast<double>(stream->duration)) : 0;
}

// When a picture appears, and when the key frame does that it is decoded from.
struct Timing {
    double time = 0, keyTime = 0;
};

// The index has the times of decoding. Those of showing are the same but for a fixed delay.
std::vector<Timing> timingsOf(AVStream& stream) {
    std::vector<Timing> timings;
    double origin = 0, keyTime = 0;
    for (int i = 0; const AVIndexEntry* entry = avformat_index_get_entry(&stream, i); ++i) {
        if (entry->flags & AVINDEX_DISCARD_FRAME) continue;
        if (timings.empty()) origin = static_cast<double>(entry->timestamp);
        const double stated = secondsOf(stream, static_cast<double>(entry->timestamp) - origin);
        // Times must not fall, since pictureAt() searches them by halves. Stated times of 0, 0.04
        // and 0.03 become 0, 0.04 and 0.04.
        const double time = timings.empty() ? 0 : std::max(stated, timings.back().time);
        if (entry->flags & AVINDEX_KEYFRAME) keyTime = time;
        timings.push_back({time, keyTime});
    }
    return timings;
}

class Mp4File final : public VideoFile {
public:
    // Members are built in the order of their declaration, so the container is asked about sound
    // and lengths before the decoder takes it. `pictures` stays valid, as the move changes the
    // container's owner and not its address.
    Mp4File(std::filesystem::path file, std::unique_ptr<Container> container, AVStream& pictures)
        : file(std::move(file)),
          hasSound(container->stream(AVMEDIA_TYPE_AUDIO) != nullptr),
          seconds(std::max(lengthOf(&pictures), lengthOf(container->stream(AVMEDIA_TYPE_AUDIO)))),
          timings(timingsOf(pictures)),
          decoder(std::move(container), pictures),
          scaler(pictures) {}

    bool playable() const {
        const AVCodecParameters& format = *decoder.stream().codecpar;
        // In 64 bits, as the file's width times its height could overflow an int.
        const std::int64_t pixels = std::int64_t{format.width} * format.height;
        return !timings.empty() && seconds > 0 && seconds <= longestSeconds && pixels > 0 && pixels <= mostPixels;
    }

    double duration() const override { return seconds; }

    std::unique_ptr<Sound> openSound() const override {
        return hasSound ? std::make_unique<Soundtrack>(file, seconds) : nullptr;
    }

    int pictureAt(double time) const override {
        // A picture has been asked for and no frame has ever come of it.
        if (shown >= 0 && !frame) return -1;
        // With pictures at 0, 0.04 and 0.08, a time of 0.0395 becomes 0.0415 and gives picture 1.
        // Times before the first picture give 0, those after the last give the last.
        const auto later = std::ranges::upper_bound(timings, time + timeSlack, {}, &Timing::time);
        return std::max(0, static_cast<int>(later - timings.begin()) - 1);
    }

    Pixels picture(int number, int width, int height) override {
        if (number < 0) return {};
        const bool another = number != shown && decode(number);
        // Only now, because decode() compares the number with the picture shown before.
        shown = number;
        // A key frame takes several times as long as any other.
        if (another && isKey(number + 1)) decoder.decodeAhead();
        if (frame && (another || pixels.width != width || pixels.height != height))
            pixels = scaler.convert(*frame, width, height);
        return pixels;
    }

private:
    bool isKey(int number) const {
        return number < std::ssize(timings) && timings[number].time == timings[number].keyTime;
    }

    // Gives whether `frame` has changed.
    bool decode(int number) {
        const auto [time, keyTime] = timings.at(number);
        // Seeks to go back, or if a later key frame lets it skip pictures. From picture 5, number
        // 6 is decoded directly even if it is a key frame; number 60 with its key frame at 50
        // needs a seek. Past the first test number exceeds shown, so shown + 1 is within the
        // table.
        if (number < shown || keyTime > timings[shown + 1].time) {
            // The slack keeps a time rounded down from landing on the key frame before the wanted
            // one.
            decoder.seek(time + timeSlack);
            reached = beforeTheStart;
        }
        int decoded = 0;
        for (; reached < time - timeSlack && decoded < mostFramesForOnePicture; ++decoded) {
            Owned<AVFrame> next = decoder.next();
            // At the end, or on a failure, the last good frame stays.
            if (!next) break;
            frame = std::move(next);
            reached = decoder.timeOf(*frame);
        }
        return decoded > 0;
    }

    static constexpr double beforeTheStart = std::numeric_limits<double>::lowest();

    std::filesystem::path file;
    bool hasSound;
    double seconds;
    std::vector<Timing> timings;  // by picture number
    StreamDecoder decoder;
    Scaler scaler;

    int shown = -1;
    Owned<AVFrame> frame;
    double reached = beforeTheStart;  // the time of the decoder's last frame
    Pixels pixels;
};

}  // namespace

VideoFile* openVideoFile(const char* file) {
    static std::once_flag setUp;
    // Both settings hold for FFmpeg as a whole, so they are made once, before its first use here.
    std::call_once(setUp, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(largestAllocation);
    });

    std::unique_ptr<Container> container = Container::open(file);
    AVStream* pictures = container ? container->stream(AVMEDIA_TYPE_VIDEO) : nullptr;
    if (!pictures) return nullptr;
    auto opened = std::make_unique<Mp4File>(file, std::move(container), *pictures);
    // The caller takes ownership of the released pointer.
    return opened->playable() ? opened.release() : nullptr;
}
