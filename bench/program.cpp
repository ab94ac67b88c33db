/*
 * Measures the installed program as a process of its own on a virtual screen: how soon it shows a
 * picture, what it uses at rest and how soon a click is heard. The course and a bare window are
 * first started in turn, many times over. One longer sitting then serves the other two
 * measurements, at rest on the menu and afterwards in a lesson.
 */
#include <algorithm>
#include <ctime>

#include "app/speaker.h"
#include "desktop/sitting.h"
#include "desktop/wait.h"
#include "measurements.h"

using namespace std::chrono_literals;
using enum Installation::SoundDevice;

namespace {

// A poll notices a change about this much late at worst, which is little against a budget of 15
// ms.
constexpr auto fineStep = 250us;

double timeToFirstPicture(const VirtualScreen& screen, const std::vector<std::string>& command) {
    const auto lit = [&] { return screen.pixels({screenWidth / 2, screenHeight / 2, 1, 1}).at(0) != 0; };
    // The window of the round before may still be up, and its lit pixel would end the timing at
    // once.
    waitUntil("the screen is empty", [&] { return !lit(); });
    // Before the process, so that launching and loading it count too.
    const Stopwatch watch;
    const Process program{command};
    waitUntil("a picture shows", lit, fineStep);
    return watch.milliseconds();
}

void measureStart(const VirtualScreen& screen, const Installation& installation) {
    const std::vector<std::string> course = installation.command(screen.name(), Captured);
    std::vector<std::string> bare = course;
    // Only the program at the end of the command differs, so both start under the same conditions.
    bare.back() = BARE_WINDOW_FILE;
    Samples ours, least;
    for (int round = 0; round < 15; ++round) {
        // They take turns, so that a change in the machine's load falls on both.
        ours.add(timeToFirstPicture(screen, course));
        least.add(timeToFirstPicture(screen, bare));
    }
    note("first picture", ours.median(), "ms");
    note("first picture of a bare SDL window", least.median(), "ms");
    report("  the one against the other", ours.median() / least.median(), 2, "times");
}

double processorMilliseconds(const Process& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error{"the program's clock cannot be read"};
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Only the main thread paints, and it cannot without waking.
void measureRest(const Process& program) {
    // The kernel counts one whenever the thread goes to sleep of its own accord, so a count that
    // stands still means it never woke.
    const auto wakings = [&] { return std::stod(statusOf(program.id(), "voluntary_ctxt_switches")); };
    std::this_thread::sleep_for(11s);  // until it has let go of the sound device
    const double woken = wakings(), used = processorMilliseconds(program);
    const Stopwatch watch;
    std::this_thread::sleep_for(5s);
    // Processor time over real time: 10 ms used in 5000 ms would be 0.2 %.
    report("at rest, of one core", 100 * (processorMilliseconds(program) - used) / watch.milliseconds(), 0.2, "%");
    report("at rest, chances to paint in five seconds", wakings() - woken, 0, "");
    report("resident on the menu", std::stod(statusOf(program.id(), "VmRSS")) / 1024, 70, "MiB");
}

// The capture reaches its file two buffers at a time, so the first of a pair was mixed one buffer earlier.
double millisecondsHeldBack(const std::vector<float>& heard) {
    constexpr int buffer = Speaker::bufferSamples;
    // If more than a buffer lies between the first sound and the end, that sound is in the earlier
    // buffer of the last pair.
    const bool firstOfPair = heard.end() - std::ranges::find_if(heard, std::identity{}) > buffer;
    return firstOfPair ? 1e3 * buffer / samplesPerSecond : 0;
}

void measureWord(Sitting& child, VirtualScreen& screen, const Installation& installation) {
    child.openLesson(1, 2);
    child.click("nxt_btn");
    // The pointer stays here, so each round needs only a click.
    child.hover("b_1_8/b");
    child.waitForRest();

    Samples delays;
    std::size_t known = 0;
    for (int round = 0; round < 15; ++round) {
        // Skips what was captured before this round, so that only new sound can end the wait.
        known += installation.heard(known).size();
        std::vector<float> heard;
        const auto sounds = [&] { return std::ranges::any_of(heard = installation.heard(known), std::identity{}); };
        std::this_thread::sleep_for(round * 1ms);  // so that the clicks fall all over the device's period
        const Stopwatch watch;
        screen.click();
        waitUntil("the word sounds", sounds, fineStep);
        delays.add(watch.milliseconds() - millisecondsHeldBack(heard));
        // Lets the word end, or its tail would pass for the answer to the next click.
        std::this_thread::sleep_for(2s);
    }
    report("click to first sample", delays.median(), 15, "ms");
}

}  // namespace

void measureProgram() {
    VirtualScreen screen{screenWidth, screenHeight};
    const Installation installation;
    // Before the sitting opens, because its window would keep the screen from ever being empty.
    measureStart(screen, installation);

    Sitting child{screen, installation, Captured};
    screen.resizeWindow(screenWidth, screenHeight);
    std::this_thread::sleep_for(3s);  // some of the intro, so that the decoders are in memory
    child.skipIntro();
    measureRest(child.program());
    measureWord(child, screen, installation);
}
