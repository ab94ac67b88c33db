#pragma once

#include "layout/board.h"
#include "player/slide_table.h"

// What looks the same in every lesson, each on its place on the stage.

inline constexpr Box contentArea{144, 24, 992, 552};
inline constexpr Point titleCardButton{908, 421};
inline constexpr Point guideFeet{86, 712};
inline constexpr double guideScale = 0.64;

Placement lessonBackdrop(const Studio& studio);

// Next, previous and replay.
std::vector<Placement> hoverButtons(const Theme& theme);
Placement startButton(Point centre);
Placement againButton(const Theme& theme);
// For a slide whose round button leads on, not back.
Placement goOnButton();

// The round buttons of the shell.
inline constexpr Point homeCentre{72, 68};
Placement homeButton(const Theme& theme);
Placement introButton(const Theme& theme);
Placement skipButton();

// The lesson's title beside `cover`, or else beside the lesson's own picture; the start button is not part of it.
Placement titleCard(const Workshop& shop, const Entry& cover);

// The guide standing still in his corner, with a bubble unless `line` is empty.
Placement cornerGuide(const Studio& studio, const std::string& line);
// Fills the corner of a page on which the guide does not speak, with the board's "hint" or what suits the page.
void addCorner(Board& board);
