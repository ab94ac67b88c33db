/*
 * Lays out modules and films their videos on all cores, or collects the lines spoken in them. A
 * build has two passes: the first writes the module files and finds the films whose stamps no
 * longer match, the second shoots just those. Jobs share no results, as each writes to a slot or
 * file of its own. A failed job is reported and makes the outcome false, but the others go on.
 */
#include "command/production.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/words.h"
#include "catalogue/catalogue.h"
#include "module/module_file.h"

namespace fs = std::filesystem;

namespace {

// Runs jobs side by side, and keeps their messages apart.
class Crew {
public:
    explicit Crew(std::ostream& messages) : messages(messages) {}

    // Returns only when every job has ended, as the workers join when their vector is destroyed.
    // `next` is declared before them, so it outlives the threads that use it.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        // hardware_concurrency() may answer 0 where the number is not known, and one worker is
        // needed at least.
        for (std::size_t cores = std::max(1U, std::thread::hardware_concurrency()); workers.size() < cores;)
            workers.emplace_back([&] {
                // Each index is claimed in one atomic step, so no two workers get the same job. A
                // worker ends once the indices run out.
                for (std::size_t index; (index = next++) < count;) attempt([&] { job(index); });
            });
    }

    void say(const std::string& message) {
        const std::scoped_lock lock{mutex};
        messages << message << std::endl;
    }

    std::atomic<bool> allWell = true;

private:
    // An exception that left a thread would end the whole program, so it becomes a message here.
    void attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            allWell = false;
            say(error.what());
        }
    }

    std::ostream& messages;
    std::mutex mutex;
};

// What each video was made from is kept beside the course, which holds only the product.
fs::path stampOf(const fs::path& course, const Film& film) {
    // For the course "out" and the film "video/a.mp4" this is "out-stamps/video/a.mp4.stamp".
    return (fs::path(course) += "-stamps") / (film.file + ".stamp");
}

bool isUpToDate(const fs::path& course, const Film& film) {
    const fs::path stamp = stampOf(course, film);
    return fs::exists(course / film.file) && fs::exists(stamp) && readFile(stamp) == fingerprint(film);
}

void writeModuleFile(const fs::path& course, const std::string& module, const BuiltModule& built) {
    const std::vector<std::uint8_t> bytes = writeModule(built.mainTimeline);
    // Checked before anything is written, so a refused module leaves the earlier file and videos
    // in place.
    if (const std::string flaw = flawOfModule(bytes); !flaw.empty())
        throw ContentError("the program would refuse " + module + ": " + flaw);
    writeFile(course / (module + std::string(moduleExtension)),
              {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Removes videos that the module no longer has. `films` must therefore still list all of them,
    // not just the stale ones.
    for (const fs::path& video : filesIn(course / "video" / module, ".mp4"))
        if (!std::ranges::count(built.films, video.lexically_relative(course).string(), &Film::file)) fs::remove(video);
}

void checkSounds(const Sources& sources, const std::string& module) {
    for (const auto& [name, code] : courseClasses().all())
        for (const Outline::Target& target : code.outline.targets)
            if (name.first == module && !target.sound.empty() && !fs::exists(sources.folder / target.sound))
                throw ContentError(module + " speaks " + target.sound + ", which is missing; run ./record");
}

}  // namespace

bool build(const Sources& sources, const std::vector<std::string>& modules, const fs::path& course,
           std::ostream& messages) {
    Crew crew{messages};
    // Sized beforehand, so that each job can fill its own slot without a lock. The slot of a
    // module that failed stays empty.
    std::vector<std::vector<Film>> staleByModule(modules.size());
    crew.forEach(modules.size(), [&](std::size_t index) {
        checkSounds(sources, modules[index]);
        BuiltModule built = sources.layOut(modules[index], std::bind_front(&Sources::recordingOf, &sources));
        // This must come before the films that are up to date are dropped, or their videos would
        // be deleted as left over.
        writeModuleFile(course, modules[index], built);
        std::erase_if(built.films, std::bind_front(isUpToDate, course));
        staleByModule[index] = std::move(built.films);
    });

    std::vector<Film> stale;
    for (std::vector<Film>& films : staleByModule) std::ranges::move(films, std::back_inserter(stale));
    // The dearest first, so that no core is left alone with a long one at the end.
    std::ranges::sort(stale, std::greater{}, [](const Film& film) { return film.length * film.width * film.height; });
    std::atomic<std::size_t> made = 0;
    crew.forEach(stale.size(), [&](std::size_t index) {
        const Film& film = stale[index];
        writeFile(course / film.file, shoot(film));
        // The stamp comes after the video. If the work breaks off between the two, the stamp does
        // not match and the film is shot again; the other way round, an old video would pass for a
        // new one.
        writeFile(stampOf(course, film), fingerprint(film));
        crew.say("[" + std::to_string(++made) + "/" + std::to_string(stale.size()) + "] " + film.file + ", " +
                 printed(film.length) + " s");
    });
    return crew.allWell;
}

bool listLines(const Sources& sources, const std::vector<std::string>& modules, std::ostream& lines,
               std::ostream& messages) {
    Crew crew{messages};
    std::vector<std::vector<Line>> byModule(modules.size());
    crew.forEach(modules.size(), [&](std::size_t index) {
        sources.layOut(modules[index], [&](const Line& line) {
            byModule[index].push_back(line);
            return Recording{.wordStarts = std::vector<double>(split(line.words, ' ').size())};
        });
    });
    // The set merges lines that occur in several modules and puts them in an order that does not
    // depend on which job ended first.
    std::set<Line> all;
    for (const std::vector<Line>& some : byModule) all.insert(some.begin(), some.end());
    for (const Line& line : all) lines << line.speaker << '\t' << line.words << '\n';
    return crew.allWell;
}
