#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "scratch/scratch_folder.h"

// A scratch folder that holds the built course, for a test to damage.
class CourseCopy : public ScratchFolder {
public:
    CourseCopy();

    const std::filesystem::path& folder() const { return path; }

    void remove(std::string_view file) { std::filesystem::remove(path / file); }
    void truncate(std::string_view file, std::size_t size) { write(file, read(file).substr(0, size)); }
};
