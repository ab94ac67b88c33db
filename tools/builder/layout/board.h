#pragma once

#include "layout/workshop.h"

struct Frames {
    int first = 1, last = Placement::toTheEnd;
};

// A clip, or one page of a lesson, while it is laid out: scenery, videos, cards and further clips, in any mix.
struct Board {
    Workshop& shop;
    Entry entry;
    const Outline& outline;
    Symbol& symbol;
    // Where things lie unless they say otherwise: all of the clip's frames after its start button's, or the page's.
    Frames body;
    // The boxes of its cards, where it shares one grid with other clips.
    std::vector<Box> sharedCells;

    const Studio& studio() const { return shop.studio; }
    const Theme& theme() const { return shop.studio.theme; }

    void add(Placement placement, Frames frames);
    void add(Placement placement) { add(std::move(placement), body); }
    // Whether a child of that name lies on any of its frames.
    bool holds(const std::string& name) const;
    // "7", "7-20", "7+", or "live" for from where its cards are; `usual` where the entry is absent.
    Frames framesOf(const Entry& frames, Frames usual) const;
};

// The keys that every board takes.
const std::vector<std::string_view>& boardKeys();

// Lays out all of the entry but its own "scene", "script" and "guide".
void furnish(Board& board);

// Fails where the board lacks an instance that its code needs, or has the wrong number of VideoPlayers.
void checkComplete(const Board& board);
