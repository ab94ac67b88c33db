#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/course_copy.h"

// The program and the built course as a school has them: in a read-only folder with spaces in its name, for a user
// with an empty home.
class Installation {
public:
    enum class SoundDevice { Captured, None };

    // `lost` names a file that the copy is to lack.
    explicit Installation(std::string_view lost = {});
    ~Installation();

    // For a Process.
    std::vector<std::string> command(const std::string& display, SoundDevice device) const;
    // The left channel of what a captured device has been given, from that sample on.
    std::vector<float> heard(std::size_t first = 0) const;

    const std::filesystem::path& home() const { return userHome; }

private:
    CourseCopy scratch;
    std::filesystem::path folder = scratch.folder() / "Our English course", userHome = scratch.folder() / "home",
                          capture = scratch.folder() / "heard.raw";
};
