#pragma once

#include <vector>

#include "film/film.h"

// The cues as `seconds` of mono sound at `samplesPerSecond`, turned down where together they would clip. Empty where
// there are no cues. Throws a ContentError where a recording is unreadable.
std::vector<float> mixSoundtrack(const std::vector<Film::Cue>& cues, double seconds);
