/*
 * Opens the input as a video and takes pictures and sound from it.
 */
#include "input_file.h"
#include "listen.h"
#include "video/decoder_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static DecoderLibrary library;
    const auto video = library.open(fileHolding(bytes, size));
    if (!video) return 0;
    // The end comes before the middle, so that it also seeks backwards.
    for (const double share : {0.0, 1.0, 0.5}) video->picture(video->pictureAt(share * video->duration()), 161, 90);
    if (const auto sound = video->openSound()) listenTo(*sound);
    return 0;
}
