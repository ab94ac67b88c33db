#pragma once

#include "layout/board.h"

// Adds the board's "cards": one for each of its targets, in the order of its member table, with the answers that they
// play and the places that they are dragged to.
void addCards(Board& board);

// The boxes of so many cards in the entry's "area" and "columns", or as the course usually has them.
std::vector<Box> cardCells(const Entry& entry, std::size_t count);
