#pragma once

#include "layout/board.h"

// Lays out a section switch: its tabs, its paper, and on each page that page's loader or the drawing pad.
void addWritingPages(Board& board);
