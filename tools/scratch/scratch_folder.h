#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new, empty folder among the temporary files, removed with all that it holds. Files are named relative to it.
class ScratchFolder {
public:
    // Throws where it cannot be made.
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path operator/(const std::filesystem::path& file) const { return path / file; }

    // Empty where there is no such file.
    std::string read(std::string_view file) const;
    // Takes the place of a link, and leaves what that leads to alone.
    void write(std::string_view file, std::string_view bytes) const;

    const std::filesystem::path path;
};
