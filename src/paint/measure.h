#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "module/layout.h"

// Makes this font the only one. Call it once, before any text is measured or painted.
void useFont(const std::filesystem::path& file);

// These may be called on any thread.

// What belongs in the text's `bounds`.
Box measure(const Text& text);
// The first character that the font lacks, or nothing.
std::string missingGlyph(const Text& text);
// What belongs in a Picture's `bounds`; empty where the document is malformed or draws nothing.
std::optional<Box> drawnBounds(const std::string& svg);
