/*
 * Builds, joins and searches lists of names. Ranges include both ends, and one whose last lies
 * before its first gives an empty list.
 */
#include "boards/names.h"

#include <algorithm>

Names numbered(std::string_view prefix, int first, int last, std::string_view suffix) {
    Names names;
    for (int number = first; number <= last; ++number)
        names.emplace_back(prefix).append(std::to_string(number)).append(suffix);
    return names;
}

Names lettered(std::string_view prefix, char first, char last) {
    Names names;
    for (char letter = first; letter <= last; ++letter) names.emplace_back(prefix).push_back(letter);
    return names;
}

// `first` is taken by value, so it can grow and be returned without a change to the caller's list.
Names chained(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool contains(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}
