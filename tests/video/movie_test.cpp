/*
 * Checks films against a mixer that serves as their clock: a test moves time on with advance() or
 * listen(), then compares the picture shown, the sound heard and the position. Countable pictures
 * let countShownBy() turn a painted pixel back into a picture number, so most timing is tested by
 * exact numbers. Other tests cover colour and shape, files that must be refused, late loading of
 * the decoders, and sound pulled from a second thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <thread>

#include "audio/fixture_folder.h"
#include "audio/listening.h"
#include "video/movie_files.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The counting films last four seconds. Picture n of their 24 a second has the brightness 16 + 2n, and a tone begins at
// three seconds. film.mp4 is made like the course's own: in its second second it has only two pictures.
struct MovieTest : testing::Test {
    FixtureFolder folder;
    Mixer mixer{folder.path};
    MovieFiles movies{folder.path, mixer};
};

std::uint32_t pixelOf(const Pixels& pixels, int x, int y) {
    return pixels.data[y * pixels.stride + x];
}

// Undoes the stretch of video brightness, 16 to 235, to a full 0 to 255. Picture 48 has brightness
// 112, which is painted as (112 - 16) * 255 / 219, about 112; 112 * 219 / 255 / 2 rounds back to
// 48. Gives -1 where there is no picture.
int countShownBy(Movie& movie) {
    const Pixels pixels = movie.picture(160, 90);
    return pixels.data ? static_cast<int>(std::lround((pixelOf(pixels, 80, 45) >> 8 & 0xFF) * 219.0 / 255 / 2)) : -1;
}

// The largest difference in one colour channel, so an error in one is not averaged away by the
// others.
int distance(std::uint32_t one, std::uint32_t other) {
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(static_cast<int>(one >> shift & 0xFF) - int(other >> shift & 0xFF)));
    return largest;
}

TEST_F(MovieTest, ASeekShowsThePictureOfThatMoment) {
    // At 24 pictures a second, 1.4 seconds falls in picture 33. The thinned film has only 24 and
    // 36 in that second, so it still shows 24. Moments outside the film give its first or last
    // picture, and the list jumps back and forth so that seeks go both ways.
    const struct {
        double seconds;
        int inFilm, inCameraFilm;
    } seeks[] = {{0, 0, 0},     {0.5, 12, 12}, {3.3, 79, 79},  {1.4, 24, 33}, {1.99, 36, 47},
                 {2.0, 48, 48}, {99, 95, 95},  {1.99, 36, 47}, {0.05, 1, 1},  {-1, 0, 0}};
    const auto film = movies.open("film.mp4"), cameraFilm = movies.open("camera.mp4");
    for (const auto& [seconds, inFilm, inCameraFilm] : seeks) {
        film->seek(seconds);
        cameraFilm->seek(seconds);
        EXPECT_EQ(countShownBy(*film), inFilm) << seconds;
        EXPECT_EQ(countShownBy(*cameraFilm), inCameraFilm) << seconds;
    }
}

TEST_F(MovieTest, SoundAndPictureStayTogether) {
    for (const char* file : {"film.mp4", "camera.mp4"}) {
        const auto movie = movies.open(file);
        for (const double from : {0.0, 2.71, 1.3}) {
            SCOPED_TRACE(testing::Message{} << file << " from " << from);
            movie->seek(from);
            movie->play();
            // Ends 0.02 seconds after the tone begins, wherever the start was. The picture due at
            // 3.02 seconds is 3.02 * 24 = 72.48, so number 72.
            const std::vector<Sample> heard = listen(mixer, 3.02 - from);
            EXPECT_NEAR(from + onsetOf(heard), 3, 0.003);
            EXPECT_NEAR(peakOf(heard), 0.5, 0.08);
            EXPECT_EQ(countShownBy(*movie), 72);
        }
    }
}

TEST_F(MovieTest, AStillPictureKeepsItsNumber) {
    const auto movie = movies.open("film.mp4");
    movie->seek(1);
    movie->play();
    std::set<std::int64_t> numbers;
    // Sixty looks a second fall on the same picture many times; the set keeps one number for each
    // of the two pictures.
    for (; movie->position() < 1.99; mixer.advance(1.0 / 60)) numbers.insert(movie->pictureNumber());
    EXPECT_EQ(numbers.size(), 2);
}

TEST_F(MovieTest, ItKeepsTimeUnheardAndRestsOnItsLastPicture) {
    const struct {
        std::string file;
        double volume;
        std::vector<std::string> listed;
    } cases[] = {{"film.mp4", 1, {"film.mp4"}}, {"film.mp4", 0, {}}, {"silent.mp4", 1, {}}};
    for (const auto& [file, volume, listed] : cases) {
        SCOPED_TRACE(file);
        const auto movie = movies.open(file);
        movie->setVolume(volume);
        movie->play();
        // Only a film that has sound and a volume above zero is listed by the mixer, yet the
        // position moves on by the full second in all three cases.
        mixer.advance(1);
        EXPECT_DOUBLE_EQ(movie->position(), 1);
        EXPECT_EQ(mixer.playing(), listed);
        mixer.advance(5);
        EXPECT_FALSE(movie->playing());
        EXPECT_NEAR(movie->position(), 4, 0.03);
        EXPECT_EQ(countShownBy(*movie), 95);
        EXPECT_THAT(mixer.playing(), IsEmpty());
    }
}

TEST_F(MovieTest, FlatColoursMatchTheBackdropUpToTheEdges) {
    const std::uint32_t stripes[] = {0xCDEBFA, 0x9BD680, 0xFFE3C2, 0xE3DBFA, 0xEE5F1E};
    for (const char* file : {"stripes-709.mp4", "stripes-601-full.mp4"})
        for (const int width : {320, 201, 1366}) {
            const auto movie = movies.open(file);
            const Pixels pixels = movie->picture(width, width / 5);
            // The first and last columns are the film's outermost pixels, where a blend with the
            // surroundings would show; the others are the middles of the three inner stripes.
            const int columns[] = {0, width * 3 / 10, width / 2, width * 7 / 10, width - 1};
            for (int stripe = 0; stripe < 5; ++stripe)
                EXPECT_LE(distance(pixelOf(pixels, columns[stripe], pixels.height - 1), stripes[stripe]), 1)
                    << file << " at " << width << ", stripe " << stripe;
        }
}

TEST_F(MovieTest, AFilmOfAnotherShapeIsNotStretched) {
    const auto movie = movies.open("stripes-709.mp4");
    // The film is five times as wide as high, so at a width of 320 it is 64 high and fills rows 58
    // to 121. Row 50 lies in the band above it, row 65 within it.
    const Pixels pixels = movie->picture(320, 180);
    EXPECT_EQ(pixelOf(pixels, 10, 50), 0x2D3157);
    EXPECT_LE(distance(pixelOf(pixels, 10, 65), 0xCDEBFA), 1);
}

TEST_F(MovieTest, AFilmFromAPhoneHeldUprightIsTurned) {
    const auto movie = movies.open("stripes-turned.mp4");
    // Turned, the film is 36 wide and 180 high, in columns 142 to 177. The last stripe is then on
    // top and the first at the bottom, while column 130 lies beside the film.
    const Pixels pixels = movie->picture(320, 180);
    EXPECT_LE(distance(pixelOf(pixels, 160, 0), 0xEE5F1E), 1);
    EXPECT_LE(distance(pixelOf(pixels, 160, 179), 0xCDEBFA), 1);
    EXPECT_EQ(pixelOf(pixels, 130, 90), 0x2D3157);
}

TEST_F(MovieTest, ABadFileIsRefusedInSilence) {
    const std::string good = folder.read("film.mp4"), indexLast = folder.read("camera.mp4");
    const std::string absolute = folder.path / "film.mp4";
    folder.write("empty.mp4", "");
    folder.write("cut.mp4", good.substr(0, good.size() - 500));
    folder.write("no-index.mp4", indexLast.substr(0, indexLast.size() / 2));
    folder.write("list.mp4", "ffconcat version 1.0\nfile film.mp4\n");
    folder.write("playlist.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:4,\n" + absolute + "\n#EXT-X-ENDLIST\n");
    // Opening a pipe that has no writer normally blocks, so a plain open would hang here instead
    // of failing.
    mkfifo((folder.path / "pipe.mp4").c_str(), 0600);

    testing::internal::CaptureStderr();
    // The last two names lead to the good film, so it is the form of the name that must get them
    // refused.
    for (const std::string& file :
         std::vector<std::string>{"missing.mp4", "empty.mp4", "cut.mp4", "no-index.mp4", "list.mp4", "playlist.mp4",
                                  "pipe.mp4", absolute, "../" + folder.path.filename().string() + "/film.mp4"})
        EXPECT_EQ(movies.open(file), nullptr) << file;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(MovieTest, ADoctoredFileIsRefusedOrPlaysToItsEnd) {
    const std::string good = folder.read("film.mp4");
    for (unsigned seed = 0; seed < 300; ++seed) {
        // The seed settles the damage and is printed on failure, so a case can be repeated. Two
        // seeds in three pass the offset of "mdat", the start of the media data, as the limit; the
        // third passes the whole size.
        folder.write("doctored.mp4", doctored(good, seed % 3 ? good.find("mdat") : good.size(), seed));
        const auto movie = movies.open("doctored.mp4");
        if (!movie) continue;
        for (const double part : {0.0, 0.8, 0.3}) {
            movie->seek(part * movie->duration());
            movie->play();
            EXPECT_LT(peakOf(listen(mixer, 0.05)), 1) << seed;
            countShownBy(*movie);
        }
        // The last seek went to 0.3 of the film, so one more full duration is enough to pass its
        // end.
        mixer.advance(movie->duration());
        EXPECT_FALSE(movie->playing()) << seed;
    }
}

TEST_F(MovieTest, OneOpenedBeforeTheDecodersAreLoadedStartsWhenTheyAre) {
    MovieFiles early{folder.path, mixer, MovieFiles::Loading::InBackground};
    const auto movie = early.open("film.mp4");
    movie->play();
    mixer.advance(1);
    EXPECT_TRUE(movie->playing());
    EXPECT_LT(movie->pictureNumber(), 0);

    // The second that passed before this must not count: once the decoders are there, the film
    // shows picture 0, not 24.
    early.startLoading();
    while (movie->pictureNumber() < 0) std::this_thread::yield();
    EXPECT_EQ(countShownBy(*movie), 0);
    EXPECT_THAT(mixer.playing(), ElementsAre("film.mp4"));
}

TEST_F(MovieTest, ADeviceMayPullItsSoundWhileItIsPaintedAndClosed) {
    // The thread outlives the films of the loop, so each is opened, painted, sought and closed
    // while sound is being pulled. At the end of the test the jthread asks it to stop and joins
    // it, before the fixture's mixer goes.
    const std::jthread device{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            listen(mixer, 0.01);
            std::this_thread::sleep_for(std::chrono::microseconds{100});
        }
    }};
    for (int round = 0; round < 30; ++round) {
        const auto movie = movies.open("film.mp4");
        movie->play();
        EXPECT_GE(countShownBy(*movie), 0);
        movie->seek(2);
        // At least 48, which is 2 * 24, because the other thread may have moved the film on since
        // the seek.
        EXPECT_GE(countShownBy(*movie), 48);
    }
}

}  // namespace
