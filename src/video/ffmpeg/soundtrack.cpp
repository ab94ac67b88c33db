/*
 * Gives a video's sound as stereo float samples at one fixed rate, from any position. `decoded` is
 * an unbroken run of samples that begins at `decodedFrom`, counted at the output's rate. Each read
 * extends the run to its own end and drops what lies before its start; a read that does not follow
 * on from the last one seeks and begins a new run.
 */
#include "video/ffmpeg/soundtrack.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr double leadIn = 0.1;  // seconds: a frame of sound is only right if the one before it has been decoded
constexpr int mostFramesForOneRead = 256;  // some seconds' worth: a device asks for far less
constexpr int lowestRate = 8000, highestRate = 192000;

// Says which loudspeakers a bare count of channels stands for.
void nameChannels(AVFrame& frame) {
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
}

}  // namespace

Soundtrack::Soundtrack(std::filesystem::path file, double seconds)
    : file(std::move(file)), samples(std::llround(seconds * samplesPerSecond)) {}

void Soundtrack::read(std::int64_t first, std::span<Sample> out) {
    // Silence first: whatever is not copied over below stays silent, be it for a missing file, a
    // gap or the end of the sound.
    std::ranges::fill(out, Sample{});
    if (!std::exchange(triedFile, true)) open();
    if (!decoder) return;

    const std::int64_t end = first + std::ssize(out);
    if (std::exchange(expected, end) != first) seek(first);
    decodeUpTo(end);
    if (!decodedFrom) return;

    dropBefore(first);
    const std::int64_t count = std::min(std::ssize(decoded), end - *decodedFrom);
    // After dropBefore() the run begins no earlier than `first`, or is empty and count is not
    // positive. If 480 samples are wanted from 1000 and the run begins at 1100, up to 380 are
    // copied to offset 100.
    if (count > 0) std::copy_n(decoded.begin(), count, out.begin() + (*decodedFrom - first));
}

void Soundtrack::open() {
    std::unique_ptr<Container> container = Container::open(file);
    if (AVStream* stream = container ? container->stream(AVMEDIA_TYPE_AUDIO) : nullptr)
        decoder.emplace(std::move(container), *stream);
}

void Soundtrack::seek(std::int64_t sample) {
    decoder->seek(static_cast<double>(sample) / samplesPerSecond - leadIn);
    // The resampler holds back some samples from before the jump, which must not sound after it.
    resampler.reset();
    decoded.clear();
    decodedFrom.reset();
}

void Soundtrack::decodeUpTo(std::int64_t sample) {
    for (int frames = 0; frames < mostFramesForOneRead; ++frames)
        if ((decodedFrom && *decodedFrom + std::ssize(decoded) >= sample) || !decodeMore()) return;
}

// True means that it is worth going on, not that samples were added.
bool Soundtrack::decodeMore() {
    const Owned<AVFrame> frame = decoder->next();
    const Owned<AVFrame> converted{av_frame_alloc()};
    if (!frame || !converted || !prepareResampler(*frame)) return false;

    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = samplesPerSecond;
    av_channel_layout_default(&converted->ch_layout, 2);
    if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) {
        resampler.reset();  // the format has changed
        // decodeUpTo() goes on to the next frame, for which prepareResampler() sets up a new
        // resampler.
        return true;
    }
    if (!decodedFrom) {
        const auto limit = static_cast<double>(samples);
        // Only the first frame after a seek sets the position; later ones are appended without a
        // look at their times. The clamp keeps a wild timestamp within what an integer holds.
        decodedFrom = std::llround(std::clamp(decoder->timeOf(*frame) * samplesPerSecond, -limit, limit));
    }
    const auto* more = reinterpret_cast<const Sample*>(converted->data[0]);
    decoded.insert(decoded.end(), more, more + converted->nb_samples);
    return true;
}

bool Soundtrack::prepareResampler(AVFrame& frame) {
    if (frame.sample_rate < lowestRate || frame.sample_rate > highestRate) return false;
    // Needed even if the resampler exists, since swr_convert_frame compares each frame's layout
    // with the one it was set up for.
    nameChannels(frame);
    if (resampler) return true;

    resampler.reset(swr_alloc());
    // FFmpeg would play a mono voice 3 dB more softly than the words beside it.
    constexpr double toBothSides[] = {1, 1};
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    SwrContext* context = resampler.get();
    const auto format = static_cast<AVSampleFormat>(frame.format);
    if (!context || swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, samplesPerSecond, &frame.ch_layout,
                                        format, frame.sample_rate, 0, nullptr) < 0) {
        std::ignore = resampler.release();  // a failed call has freed it
        return false;
    }
    // Must come before swr_init. There is one row for each side and one column for the single
    // input, so a stride of 1 leads from left to right.
    if (frame.ch_layout.nb_channels == 1) swr_set_matrix(context, toBothSides, 1);
    if (swr_init(context) < 0) resampler.reset();
    return resampler != nullptr;
}

// Needs `decodedFrom` to be set. A run of 500 from 1000, cut at 1200, loses 200 and begins at
// 1200; cut at 2000, it is left empty at 1500.
void Soundtrack::dropBefore(std::int64_t sample) {
    const std::int64_t count = std::clamp<std::int64_t>(sample - *decodedFrom, 0, std::ssize(decoded));
    decoded.erase(decoded.begin(), decoded.begin() + count);
    *decodedFrom += count;
}
