#pragma once

#include "layout/board.h"
#include "scene/card_face.h"
#include "scene/scene.h"

// One card of a board: the plate that takes the pointer, and what is shown on it. A "spot" is a card without a plate,
// for a thing in a scene.
class Card {
public:
    // `speaks` is whether its click plays a sound. Its word is no larger than `typeSize`.
    Card(const Studio& studio, const Entry& entry, const Box& box, bool speaks, double typeSize = CardFace::wordSize);

    // The size of the largest type in which such a card's word fits.
    static double typeSizeOf(const Theme& theme, const Entry& entry, const Box& box);

    // Whether a click changes what it shows.
    bool reveals() const;
    // Plays that change from `start` on, in about `frames` at most where it is the usual one; gives its last frame.
    double reveal(double start, double frames);

    // What it shows between two frames, as Scene::cut() has it.
    std::vector<Placement> content(double from, double to, int start = 1) const;
    // Its plate in all three looks, with `shown` on it, as a button or a plain clip about its middle.
    Placement target(const Outline::Target& target, std::vector<Placement> shown) const;
    // Lets a sibling of the target move with it under the pointer.
    Placement riding(Placement sibling, const std::string& target) const;
    // As it is before it can be pressed: without a lip or a mark.
    Placement inert() const;
    // What is left in its place when it has been the right answer.
    Placement answeredRight(const std::string& target) const;

    const Entry entry;
    const CardFace face;

private:
    bool isSpot() const { return bool(entry["spot"]); }
    Path outline() const;
    Matrix lift(Look look, Point middle, bool dragged) const;
    std::vector<Placement> plate() const;
    Placement word(const std::string& words) const;
    void addWords();

    Scene scene;
    std::optional<Placement> speakerMark;
};
