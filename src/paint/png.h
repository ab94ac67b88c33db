#pragma once

#include <filesystem>

#include "paint/painter.h"

// As 8-bit RGB. False where the file cannot be written.
[[nodiscard]] bool writePng(const Canvas& canvas, const std::filesystem::path& file);
