/*
 * Shoots a short sample film, opens it again with the course's decoder and checks its length, its
 * colours at given moments and its sound. A last test needs no decoder: it shoots the same film
 * twice to compare the results, and checks that small changes to a film change its fingerprint.
 */
#include "film/film.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/mp3.h"
#include "base/files.h"
#include "scratch/scratch_folder.h"
#include "video/decoder_library.h"

namespace {

constexpr Colour sky = 0xDDF1FCFF, red = 0xE5423AFF;

// A red square comes at one second, on a sky; the picture shows a part of the stage, enlarged.
Film sampleFilm() {
    // The view starts at 100 and is enlarged 240 / 160 = 1.5 times, so the square runs across from
    // (141 - 100) * 1.5 = 61.5 to (182 - 100) * 1.5 = 123. The test's point at 92 lies in its
    // middle.
    Placement square = place(Shape{.path = Path::rectangle({141, 141, 41, 41}), .fill = red});
    // Frames count from 1, so 12 frames pass before the square comes. At 12 a second that is the
    // one second the test expects.
    square.first = 13;
    return {
        .scene = {.frames = 60, .children = {place(Shape{.path = Path::rectangle(stageArea), .fill = sky}), square}},
        .shown = {100, 100, 160, 90},
        .width = 240,
        .height = 136,
        .length = 4.25,
        .soundtrack = {{SPOKEN_WORD, 0.5}, {SPOKEN_WORD, 2.5}, {SPOKEN_WORD, 2.5}, {SPOKEN_WORD, 2.5}}};
}

// The sample film as the course's own decoder opens it.
struct ShotFilm : testing::Test {
    ShotFilm() {
        writeFile(file, shoot(sampleFilm()));
        video = DecoderLibrary{}.open(file);
    }
    // A fatal assertion cannot stand in a constructor, so the opened video is checked here, before
    // each test body uses it.
    void SetUp() override { ASSERT_TRUE(video); }

    // Declared before `file`, which is built from it, and before `video`, so the folder outlives
    // the open film.
    ScratchFolder folder;
    std::filesystem::path file = folder / "film.mp4";
    std::unique_ptr<VideoFile> video;
};

TEST_F(ShotFilm, ShowsTheStagesColoursOnTime) {
    EXPECT_NEAR(video->duration(), 4.25, 0.03);
    const struct {
        double seconds;
        int x, y;
        // The moments lie just before and just after the square's coming, and near the film's end.
        // The last point is the bottom right corner, which the square never covers.
        Colour colour;
    } cases[] = {
        {0, 92, 92, sky}, {0.98, 92, 92, sky}, {1.01, 92, 92, red}, {4.24, 92, 92, red}, {4.24, 239, 135, sky}};
    for (const auto& [seconds, x, y, colour] : cases) {
        const Pixels picture = video->picture(video->pictureAt(seconds), 240, 136);
        // A Colour has its alpha in the lowest byte and the pixel's colours start there, hence the
        // 8 more to shift. A difference of 2 in 255 is let pass.
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(picture.data[y * picture.stride + x] >> shift & 255, colour >> (shift + 8) & 255, 2) << seconds;
    }
}

TEST_F(ShotFilm, SoundsEachCueOnItsSampleAndNeverClips) {
    std::vector<Sample> heard(4 * samplesPerSecond);
    video->openSound()->read(0, heard);
    const std::vector<float> word = decodeMp3(SPOKEN_WORD);
    ASSERT_FALSE(word.empty());

    double difference = 0, energy = 0;
    for (std::size_t at = 0; at < word.size(); ++at) {
        // The first cue starts at 0.5 s, which is sample samplesPerSecond / 2. A word that came
        // early or late would not cancel out here, and the difference would exceed a twentieth of
        // its energy.
        difference += std::pow(heard[samplesPerSecond / 2 + at].left - word[at], 2);
        energy += std::pow(word[at], 2);
    }
    EXPECT_LT(difference, energy / 20);
    // Three cues start together at 2.5 s, so their sum is the loudest part of the film. Fewer than
    // 20 samples may reach full scale.
    EXPECT_LT(std::ranges::count_if(heard, [](Sample sample) { return std::abs(sample.left) >= 1; }), 20);
}

TEST(Film, IsTheSameUntilSomethingInItChanges) {
    EXPECT_TRUE(shoot(sampleFilm()) == shoot(sampleFilm()));
    EXPECT_EQ(fingerprint(sampleFilm()), fingerprint(sampleFilm()));

    // Each change touches one thing, down to a tenth of a millisecond in a cue's start.
    void (*changes[])(Film&) = {
        [](Film& film) { film.scene.children[1].first = 14; },
        [](Film& film) { film.soundtrack[0].start += 1e-4; },
        [](Film& film) { film.soundtrack[0].recording.replace_filename("cat.mp3"); },
        [](Film& film) { film.shown.x += 1; },
        [](Film& film) { film.length += 1; },
    };
    // Taken by reference, so that the message can work out the change's index from its address.
    for (const auto& change : changes) {
        Film changed = sampleFilm();
        change(changed);
        EXPECT_NE(fingerprint(changed), fingerprint(sampleFilm())) << "change " << &change - changes;
    }
}

}  // namespace
