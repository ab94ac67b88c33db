#pragma once

#include "figures.h"

inline constexpr int screenWidth = 1920, screenHeight = 1080;

// Each prints its figures. A time is a median unless its line says otherwise.

// These paint into memory.
void measurePainter();
void measureVideo();
// Starts the real program, and watches it from outside.
void measureProgram();
// Plays every lesson by pointer in the program's own window, without waiting for the clock. Its pupil idles only on
// the menu, so only there is memory given back to the system.
void measureWalk();
