// Records the words of snd/words.tsv and the lines on standard input that have no recording yet.

#include <atomic>
#include <iostream>
#include <map>
#include <syncstream>
#include <thread>

#include "base/files.h"
#include "base/words.h"
#include "recorder.h"

namespace fs = std::filesystem;

namespace {

// Gathers the recordings that a course needs as jobs, keyed by file, and makes those whose file
// does not exist, on several threads. Narration comes from standard input and the words from a
// table in snd/. Narration files without a job are removed only when no job has failed. The exit
// code is 2 for wrong arguments and 1 for a failure.
constexpr const char* usage = R"(usage: record [--keep] COURSE_DIR < LINES
Each line is a speaker, a tab and the words. Narration that is not among them is removed, unless --keep is given.
)";

// The time that the lessons leave for a line of narration, and for a file of snd/.
constexpr double secondsPerLine = 0.5, secondsPerWord = 0.5, secondsPerSound = 2;

using Jobs = std::map<fs::path, Job>;

Jobs narrationJobs(const fs::path& narration, const Table& lines) {
    Jobs jobs;
    for (const auto& [speaker, words] : lines) {
        const fs::path file = narration / recordingName({speaker, words});
        const double seconds = secondsPerLine + secondsPerWord * split(words, ' ').size();
        // A line that comes twice finds the first one's job here and adds none. The seconds grow
        // with the words: "a red bus" gets 0.5 + 0.5 * 3 = 2.
        const Job& job = jobs.try_emplace(file, Job{{speaker, words}, file, seconds}).first->second;
        if (job.line.words != words) throw std::runtime_error("two lines share " + file.string() + "; reword one");
    }
    return jobs;
}

Jobs wordJobs(const fs::path& snd) {
    Jobs jobs;
    for (const auto& [name, words] : parseTable(readFile(snd / "words.tsv"))) {
        const fs::path file = snd / (name + ".mp3");
        // A name that comes twice keeps its last row.
        jobs[file] = {{"tiko", words}, file, secondsPerSound};
    }
    return jobs;
}

// False where any job failed.
bool recordMissing(const Recorder& recorder, const Jobs& jobs) {
    std::vector<Job> missing;
    // Only the file's existence counts, so a changed pronunciation or time does not renew a
    // recording.
    for (const auto& [file, job] : jobs)
        if (!fs::exists(file)) missing.push_back(job);

    std::atomic<std::size_t> next = 0, failures = 0;
    const auto work = [&] {
        // Taking and raising the index is one atomic step, so no two workers get the same job.
        for (std::size_t index; (index = next++) < missing.size();) {
            try {
                recorder.record(missing[index]);
                std::osyncstream{std::cout} << "recorded " << missing[index].file.string() << std::endl;
            } catch (const std::exception& error) {
                // Caught for each job, so that the others go on; an exception that left the thread
                // would end the program.
                std::osyncstream{std::cerr} << missing[index].file.string() << ": " << error.what() << '\n';
                ++failures;
            }
        }
    };
    // hardware_concurrency() may give 0 where it cannot tell.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread{work};
    for (std::thread& worker : workers) worker.join();
    return failures == 0;
}

void removeUnused(const fs::path& narration, const Jobs& used) {
    for (const fs::path& file : filesIn(narration, ".mp3"))
        if (!used.contains(file) && fs::remove(file)) std::cout << "removed " << file.string() << '\n';
}

}  // namespace

int main(int argc, char** argv) try {
    const bool keep = argc > 1 && argv[1] == std::string_view{"--keep"};
    // `keep` counts as 1 here, so --keep without a folder is refused too.
    if (argc != 2 + keep) {
        std::cerr << usage;
        return 2;
    }
    const fs::path course = argv[argc - 1], narration = course / "narration";
    const Table lines = parseTable(std::string(std::istreambuf_iterator{std::cin}, {}));
    Jobs jobs = narrationJobs(narration, lines);
    jobs.merge(wordJobs(course / "snd"));

    if (!recordMissing(Recorder{parseTable(readFile(course / "pronunciations.tsv"))}, jobs)) return 1;
    // No lines at all means that whatever lists them has failed, not that the course has fallen silent.
    if (!keep && !lines.empty()) removeUnused(narration, jobs);
} catch (const std::exception& error) {
    std::cerr << "record: " << error.what() << '\n';
    return 1;
}
