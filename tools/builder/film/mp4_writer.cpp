/*
 * Encodes pictures and sound into an MP4 that exists only in memory. Opening the state creates the
 * file, the streams and the header; each add then encodes one picture and the sound up to that
 * moment, so that the two stay interleaved. finish drains both encoders, writes the trailer and
 * reads the bytes back, so it comes once, after the last add.
 */
#include "film/mp4_writer.h"

extern "C" {
#include <libavutil/opt.h>
}
#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "audio/sound.h"
#include "base/files.h"
#include "film/encoder.h"

namespace {

// A fixed quantiser leaves still areas untouched between key pictures. Those, and the colour planes, get a finer one,
// so that flat colours match the stage's. One reference picture and no B pictures keep decoding and seeking cheap.
constexpr const char* pictureOptions =
    "preset=veryfast forced-idr=1 x264-params=qp=29:ipratio=1.8:chroma-qp-offset=-4:psy=0:subme=4:trellis=1:"
    "keyint=infinite:scenecut=0:rc-lookahead=0:mbtree=0:ref=1:bframes=0:weightp=0:cpu-independent=1";
constexpr const char* soundOptions = "aac_coder=fast aac_pns=0 aac_tns=0";
constexpr int soundBitRate = 48'000;
// Key pictures are half of a film's size, and a seek decodes all the pictures since the last one.
constexpr int pixelsPerKey = 54 * 1280 * 720;

// A file that lives in memory and has a name, which the muxer needs in order to move the index to the front.
class MemoryFile {
public:
    MemoryFile() : descriptor(memfd_create("film", MFD_CLOEXEC)) {
        if (descriptor < 0) throw std::runtime_error("cannot make a file in memory");
    }
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor); }

    // This path leads to the same memory for as long as the descriptor is open, so the muxer can
    // open it by name and finish can read it.
    std::string name() const { return "/proc/self/fd/" + std::to_string(descriptor); }

private:
    int descriptor;
};

// Freeing the context does not close its file, so that is done first.
struct CloseOutput {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
using Output = std::unique_ptr<AVFormatContext, CloseOutput>;

Output openOutput(const std::string& name) {
    av_log_set_level(AV_LOG_WARNING);
    AVFormatContext* made = nullptr;
    orThrow(avformat_alloc_output_context2(&made, nullptr, "mp4", name.c_str()), "start a video");
    // The handle owns the context from here on, so a throw below still releases it.
    Output output{made};
    output->flags |= AVFMT_FLAG_BITEXACT;
    // With this flag av_write_trailer moves the index to the front, for which it opens the file
    // again by name.
    orThrow(av_opt_set(output->priv_data, "movflags", "+faststart", 0), "start a video");
    orThrow(avio_open(&output->pb, name.c_str(), AVIO_FLAG_WRITE), "start a video");
    return output;
}

void describePictures(AVCodecContext& codec, int width, int height) {
    codec.width = width;
    codec.height = height;
    // One tick is one picture, so a picture's number serves as its timestamp.
    codec.time_base = {1, Mp4Writer::picturesPerSecond};
    codec.framerate = {Mp4Writer::picturesPerSecond, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    // These have to agree with how YuvPicture converts: BT.709, limited range, and each colour
    // sample the mean of four pixels, which places it in their centre.
    codec.colorspace = AVCOL_SPC_BT709;
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.chroma_sample_location = AVCHROMA_LOC_CENTER;
}

void describeSound(AVCodecContext& codec) {
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = samplesPerSecond;
    // One tick is one sample, so a position in the soundtrack serves as a timestamp.
    codec.time_base = {1, samplesPerSecond};
    codec.bit_rate = soundBitRate;
    av_channel_layout_default(&codec.ch_layout, 1);
}

}  // namespace

struct Mp4Writer::State {
    State(int width, int height, std::vector<float> samples)
        : pictures(*output, "libx264", pictureOptions,
                   [=](AVCodecContext& codec) { describePictures(codec, width, height); }),
          soundtrack(std::move(samples)) {
        // Both streams have to exist before the header is written, as it describes them. Without
        // samples there is no sound stream at all.
        if (!soundtrack.empty()) sound.emplace(*output, "aac", soundOptions, describeSound);
        orThrow(avformat_write_header(output.get(), nullptr), "start a video");
    }

    // The encoder dates its priming samples before zero, and the muxer's edit list leaves them out.
    void encodeSoundUpTo(std::int64_t sample) {
        // Sends whole frames, so the sound may run ahead of `sample` by part of a frame; only the
        // soundtrack's last frame can be shorter. With an empty soundtrack the loop never runs, so
        // `sound` is not touched while it is unset.
        while (nextSample < std::min<std::int64_t>(sample, std::ssize(soundtrack))) {
            const Frame frame{av_frame_alloc()};
            frame->format = AV_SAMPLE_FMT_FLTP;
            av_channel_layout_default(&frame->ch_layout, 1);
            frame->nb_samples = std::min<std::int64_t>(sound->samplesPerFrame(), std::ssize(soundtrack) - nextSample);
            // The frame only points at the samples and holds no reference-counted buffer, so
            // FFmpeg copies what it wants to keep.
            frame->data[0] = reinterpret_cast<std::uint8_t*>(&soundtrack[nextSample]);
            frame->pts = nextSample;
            sound->encode(*frame);
            nextSample += frame->nb_samples;
        }
    }

    // The order of these members matters. The output opens the file by name and the encoders keep
    // a reference to the output, so each is built after what it uses and destroyed before it.
    MemoryFile file;
    Output output = openOutput(file.name());
    Encoder pictures;
    std::optional<Encoder> sound;
    std::vector<float> soundtrack;
    std::int64_t nextSample = 0;
    int picturesWritten = 0;
};

Mp4Writer::Mp4Writer(int width, int height, std::vector<float> soundtrack)
    : state(std::make_unique<State>(width, height, std::move(soundtrack))) {}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::add(YuvPicture& picture, int number) {
    const Frame frame{av_frame_alloc()};
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = picture.planes[0].width;
    frame->height = picture.planes[0].height;
    frame->pts = number;
    for (std::size_t plane = 0; plane < picture.planes.size(); ++plane) {
        // The planes are lent, not given. FFmpeg copies them as it takes the frame, so the caller
        // may overwrite the same picture for the next one.
        frame->data[plane] = picture.planes[plane].row(0);
        frame->linesize[plane] = picture.planes[plane].width;
    }
    // At 1280 by 720 there is a key picture every 54 pictures, at 1920 by 1080 every 24. At 640 by
    // 360 the sum gives 216, which is cut to 60.
    const int picturesPerKey = std::clamp(pixelsPerKey / (frame->width * frame->height), 1, 60);
    if (state->picturesWritten++ % picturesPerKey == 0) frame->pict_type = AV_PICTURE_TYPE_I;
    state->pictures.encode(*frame);
    // Widened to 64 bits before multiplying, so that long films do not overflow.
    state->encodeSoundUpTo(std::int64_t{number} * samplesPerSecond / picturesPerSecond);
}

std::string Mp4Writer::finish() {
    // The pictures are drained first, then the rest of the sound goes in and its encoder is
    // drained. The trailer has to follow the last packet, and the file is complete only after it.
    state->pictures.finish();
    state->encodeSoundUpTo(std::ssize(state->soundtrack));
    if (state->sound) state->sound->finish();
    orThrow(av_write_trailer(state->output.get()), "finish a video");
    return readFile(state->file.name());
}
