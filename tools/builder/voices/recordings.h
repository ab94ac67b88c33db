#pragma once

#include <compare>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What one of the cast says in one breath.
struct Line {
    std::string speaker;  // "tiko", "teacher", "pelka" or "dunmo"
    std::string words;

    auto operator<=>(const Line&) const = default;
};

// Where a line's recording lies, relative to the narration folder. The name shows the speaker and the words.
std::filesystem::path recordingName(const Line& line);

// A recorded line, with its times in seconds from its start.
struct Recording {
    struct Stretch {
        double from = 0, to = 0;
    };

    std::filesystem::path file;
    double length = 0;
    std::vector<Stretch> voiced;     // where the voice sounds, short gaps bridged
    std::vector<double> wordStarts;  // one for each word between spaces
};

// Empty where the line has no readable recording. May be called on any thread.
std::optional<Recording> findRecording(const std::filesystem::path& narration, const Line& line);
