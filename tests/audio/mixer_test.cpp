/*
 * Plays fixtures through a mixer and judges the result by its distance from the ideal tone, its
 * loudest sample and the list of what still plays. The tests pull sound with listen() or let time
 * pass with advance(), and both move the playing sounds on. The last test does the pulling on a
 * second thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <numbers>
#include <thread>

#include "audio/mp3.h"
#include "fixture_folder.h"
#include "listening.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every fixture is one second of a tone of 440 Hz, at half of full scale.
struct MixerTest : testing::Test {
    // It has to stand before the mixer, which is built from its path.
    FixtureFolder folder;
    Mixer mixer{folder.path};
};

// How far the sound strays from the tone, at most, between two times.
double errorOf(const std::vector<Sample>& sound, double from, double to, double amplitude, double soundBegins = 0) {
    double error = 0;
    for (auto at = std::lround(from * samplesPerSecond); at < to * samplesPerSecond; ++at) {
        // The first sample may lie later in the tone: with `soundBegins` at 5/12, it is compared
        // with the sine at 5/12 of a second.
        const double time = soundBegins + static_cast<double>(at) / samplesPerSecond;
        const double tone = amplitude * std::sin(2 * std::numbers::pi * 440 * time);
        error = std::max({error, std::abs(sound[at].left - tone), std::abs(sound[at].right - tone)});
    }
    return error;
}

TEST_F(MixerTest, AWordIsHeardOnceFromItsFirstSampleWhateverItsFormat) {
    for (const char* file : {"mono-44100.mp3", "stereo-48000.mp3", "mono-16000.mp3"}) {
        SCOPED_TRACE(file);
        mixer.play(file);
        const std::vector<Sample> heard = listen(mixer, 1.2);
        // At half of full scale the tone passes 0.1 after about 0.07 ms. A limit of 1 ms thus
        // leaves no room for the padding that MP3 encoders put in front.
        EXPECT_LT(onsetOf(heard), 0.001);
        EXPECT_LT(errorOf(heard, 0.05, 0.95, 0.5), 0.05);
        EXPECT_EQ(peakOf(std::span{heard}.subspan(samplesPerSecond + 100)), 0);
        EXPECT_THAT(mixer.playing(), IsEmpty());
        EXPECT_NEAR(decodeMp3(folder.path / file).size(), samplesPerSecond, 5);
    }
}

TEST_F(MixerTest, ManyVoicesNeitherClipNorLoseTheirShape) {
    for (const int voices : {3, 300}) {
        for (int each = 0; each < voices; ++each) mixer.play("mono-44100.mp3");
        const std::vector<Sample> heard = listen(mixer, 0.3);
        EXPECT_LT(peakOf(heard), 1) << voices;
        // Three voices at 0.5 would add up to 1.5, and 300 to 150. Both have to come out as the
        // same clean tone at about 0.95, measured once the first tenth of a second is over.
        EXPECT_LT(errorOf(heard, 0.1, 0.3, 0.95), 0.08) << voices;
        mixer.stopAll();
    }
}

TEST_F(MixerTest, TimeThatPassesUnheardMovesAndEndsAWord) {
    mixer.play("stereo-48000.mp3");
    for (int tick = 0; tick < 5; ++tick) mixer.advance(1.0 / 12);
    EXPECT_LT(errorOf(listen(mixer, 0.1), 0, 0.1, 0.5, 5.0 / 12), 0.05);
    // The five ticks and the listening have used about 0.52 seconds, so this leads to about 0.97,
    // just before the end. The next step passes the full second.
    mixer.advance(0.45);
    EXPECT_TRUE(mixer.busy());
    mixer.advance(0.05);
    EXPECT_FALSE(mixer.busy());
}

TEST_F(MixerTest, StoppingLeavesOtherWordsAndVideosAlone) {
    auto video = mixer.addSoundtrack("film.mp4", openMp3(folder.path / "mono-44100.mp3"), 1);
    video->play();
    const SoundHandle first = mixer.play("mono-44100.mp3");
    mixer.play("mono-16000.mp3");
    mixer.play("mono-44100.mp3");

    // The same file plays twice, so the handle has to single out one voice. An empty handle stops
    // nothing.
    mixer.stop(first);
    mixer.stop({});
    EXPECT_THAT(mixer.playing(), ElementsAre("film.mp4", "mono-16000.mp3", "mono-44100.mp3"));
    mixer.stopAll();
    EXPECT_THAT(mixer.playing(), ElementsAre("film.mp4"));
    // Giving up the only handle to the soundtrack silences it, although stopAll() did not.
    video.reset();
    EXPECT_EQ(peakOf(listen(mixer, 0.1)), 0);
}

TEST_F(MixerTest, ABadFileIsRefusedInSilence) {
    const std::string good = folder.read("mono-44100.mp3");
    folder.write("empty.mp3", "");
    folder.write("half.mp3", good.substr(0, good.size() / 2));
    folder.write("text.mp3", std::string(5000, 'a'));
    // Opening a pipe for reading blocks until somebody writes to it, so a mixer that tried would
    // hang here.
    mkfifo((folder.path / "pipe.mp3").c_str(), 0600);
    // This path ends at a good file in the folder but leaves the folder on its way, so it is the
    // path that is refused, not the content.
    const std::string outside = "../" + folder.path.filename().string() + "/mono-44100.mp3";
    const std::string absolute = folder.path / "mono-44100.mp3";

    testing::internal::CaptureStderr();
    for (const std::string& file :
         std::vector<std::string>{"missing.mp3", "empty.mp3", "half.mp3", "text.mp3", "pipe.mp3", outside, absolute})
        EXPECT_EQ(mixer.play(file).id, 0) << file;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(MixerTest, ADoctoredFileStaysWithinBoundsAndEnds) {
    const std::string good = folder.read("mono-16000.mp3");
    for (unsigned seed = 0; seed < 100; ++seed) {
        // Odd seeds crowd the damage into the first 400 bytes, even ones spread it over the file.
        // A seed gives the same damage in every run, so the number in a failure is enough to
        // repeat it.
        folder.write("doctored.mp3", doctored(good, seed % 2 ? 400 : good.size(), seed));
        mixer.play("doctored.mp3");
        EXPECT_LT(peakOf(listen(mixer, 1.5)), 1) << seed;
        EXPECT_FALSE(mixer.busy()) << seed;
    }
}

TEST_F(MixerTest, ADeviceMayPullWhileTheStagePlaysAndStops) {
    // At the end of the test, the thread's destructor asks it to stop and waits for it, so it
    // never outlives the mixer.
    const std::jthread device{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            listen(mixer, 0.01);
            std::this_thread::sleep_for(std::chrono::microseconds{50});
        }
    }};
    for (int round = 0; round < 100; ++round) {
        const auto video = mixer.addSoundtrack("film.mp4", openMp3(folder.path / "mono-16000.mp3"), 1);
        video->play();
        const SoundHandle word = mixer.play("mono-44100.mp3");
        video->seek(0.5);
        // The device may move the video on between these two calls, so the position can be later
        // than 0.5 but not earlier.
        EXPECT_GE(video->position(), 0.5);
        mixer.stop(word);
    }
}

}  // namespace
