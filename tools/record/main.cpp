// Records the words of snd/words.tsv and the lines on standard input that have no recording yet.

#include <atomic>
#include <iostream>
#include <map>
#include <syncstream>
#include <thread>

#include "base/files.h"
#include "base/words.h"
#include "studio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* usage = R"(usage: record [--keep] COURSE_DIR < LINES
Each line is a speaker, a tab and the words. Narration that is not among them is removed, unless --keep is given.
)";

// The time that the lessons leave for a line of narration, and for a file of snd/.
constexpr double secondsPerLine = 0.5, secondsPerWord = 0.5, secondsPerSound = 2;

using Takes = std::map<fs::path, Take>;

Takes narrationTakes(const fs::path& narration, const Table& lines) {
    Takes takes;
    for (const auto& [speaker, words] : lines) {
        const fs::path file = narration / recordingName({speaker, words});
        const double seconds = secondsPerLine + secondsPerWord * split(words, ' ').size();
        const Take& take = takes.try_emplace(file, Take{{speaker, words}, file, seconds}).first->second;
        if (take.line.words != words) throw std::runtime_error("two lines share " + file.string() + "; reword one");
    }
    return takes;
}

Takes wordTakes(const fs::path& snd) {
    Takes takes;
    for (const auto& [name, words] : parseTable(readFile(snd / "words.tsv"))) {
        const fs::path file = snd / (name + ".mp3");
        takes[file] = {{"tiko", words}, file, secondsPerSound};
    }
    return takes;
}

// False where any take failed.
bool recordMissing(const Studio& studio, const Takes& takes) {
    std::vector<Take> missing;
    for (const auto& [file, take] : takes)
        if (!fs::exists(file)) missing.push_back(take);

    std::atomic<std::size_t> next = 0, failures = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < missing.size();) {
            try {
                studio.record(missing[index]);
                std::osyncstream{std::cout} << "recorded " << missing[index].file.string() << std::endl;
            } catch (const std::exception& error) {
                std::osyncstream{std::cerr} << missing[index].file.string() << ": " << error.what() << '\n';
                ++failures;
            }
        }
    };
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread{work};
    for (std::thread& worker : workers) worker.join();
    return failures == 0;
}

void removeUnused(const fs::path& narration, const Takes& used) {
    for (const fs::path& file : filesIn(narration, ".mp3"))
        if (!used.contains(file) && fs::remove(file)) std::cout << "removed " << file.string() << '\n';
}

}  // namespace

int main(int count, char** arguments) try {
    const bool keep = count > 1 && arguments[1] == std::string_view{"--keep"};
    if (count != 2 + keep) {
        std::cerr << usage;
        return 2;
    }
    const fs::path course = arguments[count - 1], narration = course / "narration";
    const Table lines = parseTable(std::string(std::istreambuf_iterator{std::cin}, {}));
    Takes takes = narrationTakes(narration, lines);
    takes.merge(wordTakes(course / "snd"));

    if (!recordMissing(Studio{parseTable(readFile(course / "pronunciations.tsv"))}, takes)) return 1;
    // No lines at all means that whatever lists them has failed, not that the course has fallen silent.
    if (!keep && !lines.empty()) removeUnused(narration, takes);
} catch (const std::exception& error) {
    std::cerr << "record: " << error.what() << '\n';
    return 1;
}
