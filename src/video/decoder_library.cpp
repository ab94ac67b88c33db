#include "video/decoder_library.h"

#include <dlfcn.h>

namespace {

// The program has it beside itself. Tools and tests lie elsewhere, and take the one that was built with them.
std::filesystem::path libraryFile() {
    const std::filesystem::path built = DECODER_LIBRARY;
    std::error_code error;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).replace_filename(built.filename());
    return !error && std::filesystem::exists(beside, error) ? beside : built;
}

decltype(&openVideoFile) load() {
    void* library = dlopen(libraryFile().c_str(), RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<decltype(&openVideoFile)>(dlsym(library, "openVideoFile")) : nullptr;
}

}  // namespace

void DecoderLibrary::startLoading() {
    if (!entryPoint.valid()) entryPoint = std::async(std::launch::async, load);
}

bool DecoderLibrary::ready() const {
    return entryPoint.valid() && entryPoint.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

std::unique_ptr<VideoFile> DecoderLibrary::open(const std::filesystem::path& file) {
    startLoading();
    const auto openFile = entryPoint.get();
    return std::unique_ptr<VideoFile>{openFile ? openFile(file.c_str()) : nullptr};
}
