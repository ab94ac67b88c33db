/*
 * Trims, splits, joins and converts text, and words the message for a name that is not known. That
 * message draws on the rest: the known names are ranked by edit distance where they are many, and
 * joined into one list.
 */
#include "base/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <sstream>

namespace {

// The fewest letters to insert, delete or replace; from "cat" to "cart" it is 1. A single row of
// the table is kept, where row[at] is the distance to the first `at` letters of `other`.
// `diagonal` saves the value of the row before, which would otherwise be overwritten before its
// use.
std::size_t editDistance(std::string_view one, std::string_view other) {
    std::vector<std::size_t> row(other.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : one) {
        std::size_t diagonal = row[0]++;
        for (std::size_t at = 1; at < row.size(); ++at) {
            const std::size_t best = std::min({row[at] + 1, row[at - 1] + 1, diagonal + (letter != other[at - 1])});
            diagonal = row[at];
            row[at] = best;
        }
    }
    return row.back();
}

}  // namespace

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);)
        if (piece = trimmed(piece); !piece.empty()) pieces.push_back(piece);
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    // The address tells the first piece from a later one with the same text.
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" is refused. from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

std::string printed(double number) {
    std::ostringstream text;
    // 12.34 becomes 12.3, and 3.0 becomes 3.
    text << std::round(number * 10) / 10;
    return text.str();
}

std::string numberWord(int number) {
    static const auto words = split(
        "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
        "seventeen eighteen nineteen twenty",
        ' ');
    if (number < 0 || number > 30) return std::to_string(number);
    if (number == 30) return "thirty";
    // 27 is "twenty-" and words[7]; 30 was dealt with above, as it would give "twenty-ten".
    return number <= 20 ? words[number] : "twenty-" + words[number - 20];
}

std::string unknown(std::string_view what, std::string_view name, std::vector<std::string> known) {
    constexpr std::size_t mostListed = 40, mostSuggested = 8;
    const std::string message = "unknown " + std::string(what) + " " + quoted(name);
    if (known.empty()) return message + "; there is none here";
    if (known.size() <= mostListed) return message + "; use one of: " + joined(known);

    // A name that contains the given one scores 1 and any other at least 2, so for "eye" the name
    // "left-eye" comes before "ear", which scores 3. Equal scores keep their order.
    std::ranges::stable_sort(known, {}, [name](const std::string& other) {
        return other.find(name) != other.npos ? 1 : 1 + editDistance(name, other);
    });
    // More than mostListed names are left at this point, so this only ever shortens the list.
    known.resize(mostSuggested);
    return message + "; the nearest are: " + joined(known);
}
