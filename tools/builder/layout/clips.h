#pragma once

#include "layout/board.h"

// Adds each clip of the list to the board. An item with several classes stands for one clip of each, which share out
// its cards.
void addClips(Board& board, const Entry& clips);

// The clip that `entry` describes, as the board's child `name` (which may be empty), on the frames that it asks for.
// One that a target plays rests on its frame 1, and its script begins on frame 2.
void addClip(Board& board, const Entry& entry, const std::string& name, std::vector<Box> sharedCells = {});

// A module's main timeline that is no lesson.
Symbol layOutPlainModule(Workshop& shop, const Entry& entry);

// Puts the entry's "scene" on the board, in a clip of its own where a "script" moves it.
void addScenery(Board& board);

// Every instance that the code of a class needs.
std::vector<std::string> namesIn(const Outline& outline);
// Whether a click plays that child.
bool isPlayed(const Outline& outline, const std::string& name);
// Fails unless it is one of the board's.
void checkName(const Board& board, const Entry& name);
