/*
 * Opens the input as an MP3 and reads samples where that succeeds.
 */
#include "audio/mp3.h"
#include "input_file.h"
#include "listen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (const auto sound = openMp3(fileHolding(bytes, size))) listenTo(*sound);
    return 0;
}
