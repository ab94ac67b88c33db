#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "audio/sound.h"

// An MP3 file of any rate, mono or stereo. Null where it is missing, unreadable, cut short or absurdly long.
// Opening decodes nothing.
[[nodiscard]] std::unique_ptr<Sound> openMp3(const std::filesystem::path& file);

// All of it, in mono at `samplesPerSecond`; empty where openMp3 gives null.
[[nodiscard]] std::vector<float> decodeMp3(const std::filesystem::path& file);
