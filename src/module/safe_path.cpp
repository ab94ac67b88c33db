/*
 * Tests a path's characters first, then its steps one by one.
 */
#include "module/safe_path.h"

#include <algorithm>
#include <filesystem>

bool staysInside(std::string_view relativePath) {
    const auto isSuspect = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    if (relativePath.empty() || std::ranges::any_of(relativePath, isSuspect)) return false;
    const std::filesystem::path path{relativePath};
    // Whole steps are compared, so "a..b" passes and "a/../b" does not.
    return path.is_relative() && std::ranges::none_of(path, [](const auto& step) { return step == ".."; });
}
