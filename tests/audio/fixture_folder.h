#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "scratch/scratch_folder.h"

// A scratch copy of the test program's fixtures, to which a test may add damaged files.
struct FixtureFolder : ScratchFolder {
    FixtureFolder() { std::filesystem::copy(FIXTURES, path); }
};

// The same with a few bytes changed, among the first `reach`.
inline std::string doctored(std::string bytes, std::size_t reach, unsigned seed) {
    std::mt19937 random{seed};
    for (int change = 0; change < 6; ++change) bytes[random() % reach] = static_cast<char>(random());
    return bytes;
}
