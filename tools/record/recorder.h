#pragma once

#include <filesystem>
#include <regex>

#include "table.h"
#include "voices/recordings.h"

// A recording that is to be made.
struct Job {
    Line line;
    std::filesystem::path file;
    double seconds = 0;  // a longer one is hurried towards this length, as far as it stays clear
};

// Turns lines into MP3 files. Several threads, and several programs, may record at once.
class Recorder {
public:
    // Each row is a regular expression and the spelling that replaces it.
    explicit Recorder(const Table& pronunciations);

    // The file is never seen half-written.
    void record(const Job& job) const;

private:
    std::string respelled(std::string phrase) const;

    std::vector<std::pair<std::regex, std::string>> spellings;
};
