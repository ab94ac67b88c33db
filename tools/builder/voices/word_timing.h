#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "voices/recordings.h"

// Finds the words in a recording by its loudness alone, so it serves a human voice as well as a synthetic one.

// Where the voice sounds in mono samples, in order. Gaps as short as those inside a word are bridged.
std::vector<Recording::Stretch> voicedStretches(std::span<const float> samples);

// When each word begins. The phrases are parted by the longest silences that lie about where they should, and each is
// shared among its words by their syllables.
std::vector<double> wordStarts(std::string_view words, const std::vector<Recording::Stretch>& voiced);
