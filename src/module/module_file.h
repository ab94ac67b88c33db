#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module/layout.h"

inline constexpr std::string_view moduleExtension = ".module";

// The same layout always gives the same bytes. Equal pictures, texts and shapes are stored once.
std::vector<std::uint8_t> writeModule(const Symbol& mainTimeline);

// Null unless the bytes are a module that is safe to play and to paint.
std::shared_ptr<const Symbol> readModule(std::span<const std::uint8_t> bytes);
// Also null where the file is missing or unreadable.
std::shared_ptr<const Symbol> readModule(const std::filesystem::path& file);
// Why readModule() refuses these bytes, or nothing.
std::string flawOfModule(std::span<const std::uint8_t> bytes);
