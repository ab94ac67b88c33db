#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A scratch copy of the test program's fixtures, to which a test may add damaged files.
class FixtureFolder {
public:
    FixtureFolder() {
        std::string name = std::filesystem::temp_directory_path() / "fixtures-XXXXXX";
        path = mkdtemp(name.data());
        std::filesystem::copy(FIXTURES, path);
    }
    FixtureFolder(const FixtureFolder&) = delete;
    ~FixtureFolder() { std::filesystem::remove_all(path); }

    std::string read(const std::string& file) const {
        std::ifstream stream{path / file, std::ios::binary};
        return {std::istreambuf_iterator<char>{stream}, {}};
    }
    void write(const std::string& file, const std::string& bytes) const {
        std::ofstream{path / file, std::ios::binary} << bytes;
    }

    std::filesystem::path path;
};

// The same with a few bytes changed, among the first `reach`.
inline std::string doctored(std::string bytes, std::size_t reach, unsigned seed) {
    std::mt19937 random{seed};
    for (int change = 0; change < 6; ++change) bytes[random() % reach] = static_cast<char>(random());
    return bytes;
}
