/*
 * Decodes MP3 files with mpg123 from a copy in memory. openMp3() loads the bytes, has Mp3 open and
 * measure the stream, and wraps it in a resampler; a failure on the way gives null. decodeMp3()
 * goes the same way and then reads the whole sound at once.
 */
#include "audio/mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <fstream>

#include "audio/resampled.h"

namespace {

constexpr std::uintmax_t largestFile = 16 << 20;
constexpr std::int64_t longestSeconds = 600;

struct DeleteHandle {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

// The file is kept in memory, so that mixing never waits for a disk and a burst of clicks cannot use up descriptors.
struct Bytes {
    std::vector<char> data;
    off_t offset = 0;

    // Gives what is left when that is less: at 90 of 100 bytes, a wish for 16 gets 10, and the
    // next gets 0, which mpg123 takes as the end.
    static mpg123_ssize_t read(void* self, void* into, std::size_t wanted) {
        auto& [data, offset] = *static_cast<Bytes*>(self);
        const auto count = std::min<mpg123_ssize_t>(wanted, std::ssize(data) - offset);
        std::copy_n(data.begin() + offset, count, static_cast<char*>(into));
        offset += count;
        return count;
    }

    static off_t seek(void* self, off_t by, int whence) {
        auto& [data, offset] = *static_cast<Bytes*>(self);
        const off_t to = by + (whence == SEEK_CUR ? offset : whence == SEEK_END ? std::ssize(data) : 0);
        // The end itself is a valid place. Beyond it the offset stays: 20 on from 90 of 100 bytes
        // gives -1.
        return to < 0 || to > std::ssize(data) ? -1 : offset = to;
    }
};

std::vector<char> contentsOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);  // fails for pipes and devices too
    if (error || size > largestFile) return {};
    std::vector<char> contents(size);
    if (!std::ifstream{file, std::ios::binary}.read(contents.data(), std::ssize(contents))) return {};
    return contents;
}

// Gives samples at the file's own rate.
class Mp3 final : public Sound {
public:
    explicit Mp3(std::vector<char> contents) : bytes{std::move(contents)} {}

    [[nodiscard]] bool open() { return handle && openStream() && measure(); }

    long rate() const { return ownRate; }
    std::int64_t length() const override { return samples; }

    void read(std::int64_t first, std::span<Sample> out) override {
        std::size_t filled = 0;
        // A read that follows on from the last needs no seek. Past the end nothing is decoded and
        // the block is silence.
        if (first < samples && (first == next || mpg123_seek(handle.get(), first, SEEK_SET) >= 0))
            mpg123_read(handle.get(), out.data(), out.size_bytes(), &filled);
        std::ranges::fill(out.subspan(filled / sizeof(Sample)), Sample{});
        next = first + std::ssize(out);
    }

private:
    bool openStream() {
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
        constexpr long framesBeforeASeek = 16;  // a frame may keep its data in many of those before it
        mpg123_param(handle.get(), MPG123_PREFRAMES, framesBeforeASeek, 0);
        // Clears the formats first, so that stereo floats, which fit straight into Sample, are the
        // single choice left; mono files come out doubled.
        mpg123_format_none(handle.get());
        constexpr long everyRate = 0;
        mpg123_format2(handle.get(), everyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(handle.get(), Bytes::read, Bytes::seek, nullptr);
        // mpg123 keeps the address of `bytes`, so an opened Mp3 must stay where it is.
        return mpg123_open_handle(handle.get(), &bytes) == MPG123_OK &&
               mpg123_getformat(handle.get(), &ownRate, nullptr, nullptr) == MPG123_OK;
    }

    // Only a file with an encoder's header promises a length, and so can be known to be cut short.
    bool measure() {
        long encoderDelay = -1;
        mpg123_getstate(handle.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
        // Asked before the scan, this is the header's figure; afterwards it is the counted one.
        // Without a header it is 0, which no count falls short of.
        const off_t promised = encoderDelay >= 0 ? mpg123_length(handle.get()) : 0;
        if (mpg123_scan(handle.get()) != MPG123_OK) return false;
        samples = mpg123_length(handle.get());
        // With 1152 samples a frame the slack is 2304: a promise of 100000 is kept by 97696 and
        // broken by 97695.
        const std::int64_t slack = 2 * mpg123_spf(handle.get());  // encoders differ in how they count frames
        return samples > 0 && samples + slack >= promised && samples <= longestSeconds * ownRate;
    }

    Bytes bytes;
    // After `bytes`, so that it is deleted before the data it reads from.
    std::unique_ptr<mpg123_handle, DeleteHandle> handle{mpg123_new(nullptr, nullptr)};
    long ownRate = 0;
    std::int64_t samples = 0, next = 0;
};

}  // namespace

std::unique_ptr<Sound> openMp3(const std::filesystem::path& file) {
    auto mp3 = std::make_unique<Mp3>(contentsOf(file));
    if (!mp3->open()) return nullptr;
    // Before the move, which leaves `mp3` empty.
    const long rate = mp3->rate();
    return resampled(std::move(mp3), rate);
}

std::vector<float> decodeMp3(const std::filesystem::path& file) {
    const std::unique_ptr<Sound> sound = openMp3(file);
    if (!sound) return {};
    std::vector<Sample> stereo(sound->length());
    sound->read(0, stereo);
    std::vector<float> mono(stereo.size());
    std::ranges::transform(stereo, mono.begin(), [](Sample sample) { return (sample.left + sample.right) / 2; });
    return mono;
}
