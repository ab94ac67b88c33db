#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A scratch folder that holds the built course, for a test to damage. Files are named relative to it.
class CourseCopy {
public:
    CourseCopy();
    CourseCopy(const CourseCopy&) = delete;
    CourseCopy& operator=(const CourseCopy&) = delete;
    ~CourseCopy();

    const std::filesystem::path& folder() const { return root; }

    std::string read(std::string_view file) const;
    void write(std::string_view file, std::string_view bytes);
    void remove(std::string_view file) { std::filesystem::remove(root / file); }
    void truncate(std::string_view file, std::size_t size) { write(file, read(file).substr(0, size)); }

private:
    std::filesystem::path root;
};
