/*
 * Times the intro's video, decoded and painted into memory, first picture after picture and then
 * after jumps to random places. The course is driven by hand, so nothing waits for the clock. The
 * movie is looked up among the stage's marks after one tick, and both runs use it.
 */
#include <random>

#include "measurements.h"
#include "shell/screens.h"
#include "support/test_course.h"

namespace {

constexpr int picturesPerSecond = 24;

std::shared_ptr<Movie> movieAmong(const Marks& marks) {
    for (const Mark& mark : marks)
        if (const auto* picture = std::get_if<Mark::MoviePicture>(&mark.content)) return picture->movie;
    throw std::runtime_error{"the intro shows no video"};
}

}  // namespace

// The intro is the dearest video, since it fills the stage.
void measureVideo() {
    TestCourse course{IntroScreen::module};
    course.tick();
    Stage& stage = course.driver().stage();
    const std::shared_ptr<Movie> movie = movieAmong(stage.marks());

    std::vector<std::uint32_t> pixels(screenWidth * screenHeight);
    Painter painter;
    const auto paint = [&] {
        painter.paint(stage.marks(), {pixels.data(), screenWidth, screenHeight, screenWidth},
                      Matrix::scaling(screenWidth / stageArea.width));
    };

    // Ends at least a second before the video does: 30.5 seconds give 29 * 24 = 696 rounds.
    const Samples frames = timesOf(static_cast<int>(movie->duration() - 1) * picturesPerSecond, [&] {
        course.driver().mixer().advance(1.0 / picturesPerSecond);
        paint();
    });
    report("a video frame that fills the screen, decoded and painted", frames.median(), 5, "ms");

    // Unseeded, it gives the same places in each run, so that runs can be compared.
    std::mt19937 random;
    const Samples seeks = timesOf(100, [&] {
        movie->seek(std::uniform_real_distribution{0.0, movie->duration()}(random));
        paint();
    });
    report("a seek, to its painted picture", seeks.median(), 60, "ms");
    report("  the slowest of 100", seeks.most(), 60, "ms");
}
