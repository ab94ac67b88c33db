/*
 * Plays a word through a speaker on a chosen SDL driver: once into a file, to count the samples
 * that arrive, and once with a driver that does not exist, to see that time still passes.
 */
#include "app/speaker.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixture_folder.h"
#include "listening.h"

using namespace std::chrono_literals;

namespace {

struct SpeakerTest : testing::Test {
    // Gives how long the word of one second took.
    std::chrono::steady_clock::duration speakThrough(const char* driver) {
        // SDL looks at these variables when it sets up its audio, so they have to be there before
        // the speaker is built.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path / "heard.raw").c_str(), 1);
        const Speaker speaker{mixer};
        std::this_thread::sleep_for(50ms);  // so that the word has to wake it

        const auto start = std::chrono::steady_clock::now();
        mixer.play("mono-44100.mp3");
        while (mixer.busy()) std::this_thread::sleep_for(5ms);
        const auto taken = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(50ms);
        return taken;
    }

    FixtureFolder folder;
    Mixer mixer{folder.path};
};

TEST_F(SpeakerTest, TheDeviceGetsAllOfAWord) {
    speakThrough("disk");
    const std::string bytes = folder.read("heard.raw");
    std::vector<Sample> heard(bytes.size() / sizeof(Sample));
    std::memcpy(static_cast<void*>(heard.data()), bytes.data(), heard.size() * sizeof(Sample));
    // Leaving out zeros drops the silence around the word; the tolerance allows for the few zeros
    // within the tone.
    EXPECT_NEAR(std::ranges::count_if(heard, [](Sample sample) { return sample.left != 0; }), samplesPerSecond, 10);
}

TEST_F(SpeakerTest, WithoutADeviceTheClockKeepsTime) {
    EXPECT_GT(speakThrough("no-such-driver"), 900ms);
}

}  // namespace
