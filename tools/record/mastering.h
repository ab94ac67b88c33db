#pragma once

#include <vector>

// Mono, at `samplesPerSecond`.
using Speech = std::vector<float>;

double secondsOf(const Speech& speech);

// At the loudness of all the course's speech, clear of clipping, and without the silence at either end.
Speech mastered(Speech speech);
