#pragma once

#include <filesystem>

#include "layout/workshop.h"

// One module, laid out.
struct BuiltModule {
    Symbol mainTimeline;
    std::vector<Film> films;
};

// The course as it is written: its YAML files, art and recordings. It may be used from several threads at once.
class Sources {
public:
    using RecordingOf = std::function<Recording(const Line&)>;

    Sources(const std::filesystem::path& folder, const std::filesystem::path& pictureSet);

    // Every module that the course loads, and the shell.
    std::vector<std::string> modules() const;
    // Throws a ContentError for bad content.
    BuiltModule layOut(const std::string& module, RecordingOf recordingOf) const;
    // The committed recording of a line; throws a ContentError where there is none.
    Recording recordingOf(const Line& line) const;

    const std::filesystem::path folder;
    const Pictures pictures;

private:
    std::filesystem::path fileOf(const std::string& module) const;
    Workshop::Heading headingOf(const std::string& lesson) const;

    Cast cast;
    Handwriting handwriting;
    Kit kit;
};
