/*
 * Opens a file as MP4 through read and seek callbacks of its own, so that FFmpeg sees only the
 * stream already opened here. The size is taken first, since both the seek callback and the final
 * check need it; then the index is read, and last its entries are held against the size. A failure
 * at any step gives null.
 */
#include "video/ffmpeg/container.h"

#include <algorithm>
#include <span>

namespace {

constexpr int bufferBytes = 16 << 10;
constexpr int mostStreams = 16;

// What cameras, phones and editors write. FFmpeg's hundreds of other decoders are kept from a doctored file.
constexpr AVCodecID codecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4, AV_CODEC_ID_VP9,
                                AV_CODEC_ID_AV1,  AV_CODEC_ID_AAC,  AV_CODEC_ID_MP3,   AV_CODEC_ID_AC3,
                                AV_CODEC_ID_EAC3, AV_CODEC_ID_OPUS};

// An MP4 can name other files that hold its samples. FFmpeg would open them through this hook.
int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

std::unique_ptr<Container> Container::open(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);  // fails for pipes and devices too
    if (error) return nullptr;

    auto container = std::make_unique<Container>();
    container->size = static_cast<std::int64_t>(size);
    container->file.open(file, std::ios::binary);
    if (!container->file || !container->readIndex() || !container->complete()) return nullptr;
    return container;
}

AVStream* Container::stream(AVMediaType type) const {
    for (AVStream* each : std::span{input->streams, input->nb_streams})
        if (each->codecpar->codec_type == type && std::ranges::count(codecs, each->codecpar->codec_id) > 0 &&
            avformat_index_get_entries_count(each) > 0)
            return each;
    return nullptr;
}

int Container::read(void* self, std::uint8_t* into, int wanted) {
    const auto count = static_cast<Container*>(self)->file.read(reinterpret_cast<char*>(into), wanted).gcount();
    // A short read at the end still hands over its bytes; only an empty one is reported as the
    // end.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Container::seek(void* self, std::int64_t offset, int whence) {
    auto& container = *static_cast<Container*>(self);
    if (whence == AVSEEK_SIZE) return container.size;
    // A read that ran into the end leaves the stream failed, and seekg would then do nothing.
    container.file.clear();
    return whence == SEEK_SET && container.file.seekg(offset) ? offset : -1;
}

bool Container::readIndex() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(bufferBytes));
    reader.reset(avio_alloc_context(buffer, bufferBytes, 0, this, read, nullptr, seek));
    AVFormatContext* opening = reader ? avformat_alloc_context() : nullptr;
    if (!opening) return false;
    // Left to guess the format, FFmpeg would follow a playlist that has been renamed.
    opening->pb = reader.get();
    opening->io_open = refuseToOpen;
    opening->max_streams = mostStreams;
    if (avformat_open_input(&opening, "", av_find_input_format("mov"), nullptr) < 0) return false;  // which frees it
    // `input` is declared after `reader` and so is destroyed first, while the reader that it
    // points to still exists.
    input.reset(opening);
    return true;
}

bool Container::complete() const {
    return std::ranges::all_of(std::span{input->streams, input->nb_streams}, [this](AVStream* each) {
        const AVIndexEntry* last = avformat_index_get_entry(each, avformat_index_get_entries_count(each) - 1);
        // Subtracting avoids an overflow from a huge position. In a file of 1000 bytes, a last
        // sample of 100 may begin at 900 but not at 901. A stream without entries gives null and
        // passes.
        return !last || last->pos <= size - last->size;
    });
}
