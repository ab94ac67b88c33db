#include "video/decoder_library.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <span>

namespace {

// The program has it beside itself. Tools and tests lie elsewhere, and take the one that was built with them.
std::filesystem::path libraryFile() {
    const std::filesystem::path built = DECODER_LIBRARY;
    std::error_code error;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).replace_filename(built.filename());
    return !error && std::filesystem::exists(beside, error) ? beside : built;
}

// A read-only page comes back from its file when it is next touched.
void dropReadOnlyPages(const dl_phdr_info& library) {
    const std::uintptr_t page = sysconf(_SC_PAGESIZE);
    for (const auto& segment : std::span{library.dlpi_phdr, library.dlpi_phnum}) {
        if (segment.p_type != PT_LOAD || segment.p_flags & PF_W) continue;
        const std::uintptr_t start = library.dlpi_addr + segment.p_vaddr;
        madvise(reinterpret_cast<void*>(start - start % page), start % page + segment.p_memsz, MADV_DONTNEED);
    }
}

// FFmpeg brings a hundred libraries with it. Linking them reads in many megabytes, of which few are used again.
void dropPagesFrom(std::filesystem::path firstLibrary) {
    const auto visit = [](dl_phdr_info* library, std::size_t, void* data) {
        auto& awaited = *static_cast<std::filesystem::path*>(data);
        if (awaited == library->dlpi_name) awaited.clear();
        if (awaited.empty()) dropReadOnlyPages(*library);
        return 0;
    };
    dl_iterate_phdr(visit, &firstLibrary);
}

decltype(&openVideoFile) load() {
    const std::filesystem::path file = libraryFile();
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    dropPagesFrom(file);
    return library ? reinterpret_cast<decltype(&openVideoFile)>(dlsym(library, "openVideoFile")) : nullptr;
}

// A test may play several courses side by side.
decltype(&openVideoFile) loadOnce() {
    static const auto openFile = load();
    return openFile;
}

}  // namespace

void DecoderLibrary::startLoading() {
    if (!entryPoint.valid()) entryPoint = std::async(std::launch::async, loadOnce);
}

bool DecoderLibrary::ready() const {
    return entryPoint.valid() && entryPoint.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

std::unique_ptr<VideoFile> DecoderLibrary::open(const std::filesystem::path& file) {
    startLoading();
    const auto openFile = entryPoint.get();
    return std::unique_ptr<VideoFile>{openFile ? openFile(file.c_str()) : nullptr};
}
