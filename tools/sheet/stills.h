#pragma once

#include <filesystem>
#include <vector>

#include "sheets.h"

// Stills evenly over a video's length, its last picture among them; more for a long one. None where it is unreadable.
// It may be called on any thread.
std::vector<Strip> stillsOf(const std::filesystem::path& courseFolder, const Video& video);
