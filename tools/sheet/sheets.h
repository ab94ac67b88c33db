#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/image.h"

inline constexpr int sheetWidth = 1920, sheetHeight = 1500;

// Pictures of one size, side by side under a label. Together they are no wider than a sheet.
struct Strip {
    std::string label;
    std::vector<Image> pictures;
};

// Sets the strips in rows, each section from a new row, and writes as many sheets as that takes: FILE-1.png, FILE-2.png
// and so on for FILE.png. Removes further ones of an earlier run. Gives their names; throws where it cannot write one.
std::vector<std::filesystem::path> writeSheets(const std::vector<std::vector<Strip>>& sections,
                                               const std::filesystem::path& file);
