#pragma once

#include "layout/board.h"

// Adds a VideoPlayer for each of the board's "video" entries, and their films to the workshop. An entry without a
// scene goes on in the scene, and the box, of the one before.
void addVideos(Board& board);

// Adds the board's "guide": a small player in the corner, in which the guide speaks.
void addGuide(Board& board);
