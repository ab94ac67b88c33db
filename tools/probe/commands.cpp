/*
 * Turns a line of text into a call on the Driver and its outcome into JSON. The words are looked
 * up in a table, and their count is checked before the handler runs, which is why handlers index
 * them freely; words[0] is the command's own name. A Mistake becomes an "error" entry, while other
 * exceptions leave answer. Events, sounds and cursor are reported in either case.
 */
#include "commands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "driver/reach.h"
#include "tree.h"

namespace {

using Words = std::vector<std::string>;

// The command itself is wrong.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Number>
Number number(const std::string& word, Number least, Number most) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "12x" is refused. The range test is phrased as a negation
    // because NaN fails both comparisons and would slip through the opposite test.
    if (error != std::errc{} || stop != end || !(value >= least && value <= most))
        throw Mistake("'" + word + "' is not a number that fits here");
    return value;
}

void open(Driver& course, const Words& words, Json&) {
    course.open(words[1]);
}

void tick(Driver& course, const Words& words, Json&) {
    course.tick(number(words[1], 0, std::numeric_limits<int>::max()));
}

void move(Driver& course, const Words& words, Json&) {
    // A finite limit also refuses "inf", which from_chars accepts.
    constexpr double farthest = 1e12;
    course.move({number(words[1], -farthest, farthest), number(words[2], -farthest, farthest)});
}

void press(Driver& course, const Words&, Json&) {
    course.press();
}

void release(Driver& course, const Words&, Json&) {
    course.release();
}

void tree(Driver& course, const Words&, Json& reply) {
    reply["tree"] = course.root() ? nodeOf(*course.root()) : Json();
}

void point(Driver& course, const Words& words, Json& reply) {
    // The type is spelled out because 0 and UINT64_MAX differ in type and could not be deduced
    // together.
    const Instance* instance = course.find(number<std::uint64_t>(words[1], 0, UINT64_MAX));
    const std::optional<Point> found = instance ? reachablePoint(*instance) : std::nullopt;
    // Null stands both for an unknown ID and for an instance with no reachable point.
    reply["point"] = found ? Json{found->x, found->y} : Json();
}

void shot(Driver& course, const Words& words, Json&) {
    constexpr int widest = 8192;
    const bool written = words.size() > 2 ? course.shot(words[1], number(words[2], 1, widest)) : course.shot(words[1]);
    if (!written) throw Mistake("cannot write " + words[1]);
}

struct Command {
    std::string_view name, arguments;
    // Limits on the arguments, not counting the command's name.
    std::size_t fewest = 0, most = 0;
    void (*run)(Driver&, const Words&, Json& reply);
};

constexpr Command commands[] = {
    {"open", "NAME", 1, 1, open},          {"tick", "N", 1, 1, tick},
    {"move", "X Y", 2, 2, move},           {"press", "nothing", 0, 0, press},
    {"release", "nothing", 0, 0, release}, {"tree", "nothing", 0, 0, tree},
    {"point", "ID", 1, 1, point},          {"shot", "FILE [WIDTH]", 1, 2, shot},
};

void carryOut(Driver& course, const Words& words, Json& reply) {
    // Must come first, since a blank line has no words[0] to look up.
    if (words.empty()) throw Mistake("no command");
    const auto command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) throw Mistake("unknown command " + words[0]);
    const std::size_t given = words.size() - 1;
    if (given < command->fewest || given > command->most)
        throw Mistake(words[0] + " takes " + std::string(command->arguments));
    command->run(course, words, reply);
}

}  // namespace

std::string answer(Driver& course, const std::string& line) {
    std::istringstream stream(line);
    Json reply;
    try {
        carryOut(course, Words(std::istream_iterator<std::string>(stream), {}), reply);
    } catch (const Mistake& mistake) {
        reply["error"] = mistake.what();
    }
    // Taking the events empties the list, so each is reported once, including those raised before
    // a command failed.
    reply["events"] = course.takeEvents();
    reply["playing"] = course.playing();
    reply["cursor"] = course.stage().cursor() == Cursor::Hand ? "hand" : "arrow";
    // The -1 keeps the JSON on one line. Invalid UTF-8, which an error message may echo from the
    // input, is replaced instead of making dump throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}
