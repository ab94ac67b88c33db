#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Throws a ContentError where the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// The file is never seen half-written, and is left alone where it already holds these bytes.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The files with this extension in the folder and below it, sorted; none where there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

// Sixteen hex digits that are the same for the same bytes, on every machine.
std::string fingerprint(std::string_view bytes);
