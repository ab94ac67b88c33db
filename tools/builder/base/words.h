#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string trimmed(std::string_view text);
// The trimmed pieces between separators, less the empty ones.
std::vector<std::string> split(std::string_view text, char separator);
std::string joined(const std::vector<std::string>& pieces, std::string_view separator = ", ");
std::optional<double> toNumber(std::string_view text);
// With one decimal at most.
std::string printed(double number);
// "zero" to "thirty"; the digits of any other.
std::string numberWord(int number);

// An object, so that argument-dependent lookup never prefers std::quoted.
inline constexpr auto quoted = [](std::string_view text) { return '"' + std::string(text) + '"'; };

// The message for a name that is not among `known`: it offers them all, or the nearest where they are many.
std::string unknown(std::string_view what, std::string_view name, std::vector<std::string> known);

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& pair : map) keys.emplace_back(pair.first);
    return keys;
}
