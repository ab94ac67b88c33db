#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "module/layout.h"

// How a picture differs from its drawing.
struct Finish {
    enum class Style {
        Plain,
        Shadow,   // its silhouette, in one dark colour
        Outline,  // white with lines, as in a colouring book
    };

    Style style = Style::Plain;
    Colour paint = 0;  // takes the place of the picture's main colour, and of its tones
};

// Every picture by name: the course's own pictures and backdrops, and under them the picture set. "set:NAME" is the
// set's picture even where one of ours has that name. It may be used from several threads at once.
class Pictures {
public:
    // `art` is the course's art folder, and `pictureSet` the set's JSON file.
    Pictures(const std::filesystem::path& art, const std::filesystem::path& pictureSet);
    ~Pictures();

    // Throws a ContentError for an unknown name, and for paint on a picture that lists no colours to change.
    // A backdrop's bounds are its view box.
    std::shared_ptr<const Picture> find(const std::string& name, Finish finish = {}) const;
    bool isBackdrop(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
