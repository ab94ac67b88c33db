#pragma once

#include <filesystem>
#include <memory>

#include "audio/mixer.h"
#include "runtime/services.h"
#include "video/decoder_library.h"

// The MP4 files of a course folder. Their sound goes to the mixer, and their time is the mixer's.
//
// It must outlast every use of its movies. The decoders are slow to load, so they lie in a library of their own.
class MovieFiles final : public MovieSource {
public:
    enum class Loading {
        OnDemand,      // the first open() loads the library, and waits for it
        InBackground,  // nothing waits: a movie stands at its start, without a picture, until the library is there
    };

    MovieFiles(std::filesystem::path courseFolder, Mixer& mixer, Loading loading = Loading::OnDemand);

    // Starts to load the library and returns at once. With InBackground, nothing else does.
    void startLoading();

    std::shared_ptr<Movie> open(std::string_view path) override;

private:
    std::filesystem::path courseFolder;
    Mixer& mixer;
    Loading loading;
    DecoderLibrary library;
};
