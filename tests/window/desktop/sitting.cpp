/*
 * Plays the same input to the real program and to a twin of its course, and compares what the
 * window shows with a fresh painting of the twin's stage. An input method asks the twin where a
 * path lies, sends the event through the screen, and then tells the twin. It also records the
 * input's name, which the message of a failed wait quotes. Inputs do not wait for their effect, so
 * waitForRest() has to come between steps that build on each other.
 */
#include "desktop/sitting.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "desktop/wait.h"
#include "shell/screens.h"

namespace {

using Picture32 = std::vector<std::uint32_t>;

// The width alone sets the scale, which is why the window must keep the stage's shape. Painting
// and pointing both use this matrix and so agree.
Matrix viewOf(const PixelBox& window) {
    return Matrix::scaling(window.width / stageArea.width);
}

Picture32 pictureOf(Stage& stage, const PixelBox& window) {
    Picture32 pixels(window.area());
    Painter{}.paint(stage.marks(), {pixels.data(), window.width, window.height, window.width}, viewOf(window));
    return pixels;
}

// What has moved into its place is sampled otherwise than what is painted there afresh, so edges differ a little.
bool looksAlike(const Picture32& one, const Picture32& other) {
    // A pixel differs when its red, green or blue is more than 64 apart. At 1920 by 1080 fewer
    // than 2073600 / 2000 = 1036 pixels may differ. Two empty pictures are not alike, for 0 < 0
    // fails.
    const auto differ = [](int first, int second) -> std::size_t {
        return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs((first >> shift & 0xff) - (second >> shift & 0xff)) > 64;
        });
    };
    return one.size() == other.size() && std::inner_product(one.begin(), one.end(), other.begin(), std::size_t{0},
                                                            std::plus{}, differ) < one.size() / 2000;
}

}  // namespace

Sitting::Sitting(VirtualScreen& screen, const Installation& installation, Installation::SoundDevice device)
    : screen{screen}, process{installation.command(screen.name(), device)}, course{shellModule} {
    // A window may be up and still black, so its top left pixel must have taken a colour as well.
    waitUntil("the first picture shows", [&] {
        const PixelBox window = screen.window();
        return !window.empty() && screen.pixels({window.x, window.y, 1, 1}) != Picture32{0};
    });
}

void Sitting::hover(std::string_view path) {
    const PixelBox window = screen.window();
    screen.movePointer(viewOf(window)(course.pointOf(path)) + Point{window.box().x, window.box().y});
    course.hover(path);
    lastInput = path;
}

void Sitting::click(std::string_view path) {
    // A button event carries no position, so the pointer has to be on the target first.
    hover(path);
    screen.click();
    course.click(path);
}

void Sitting::pressEscape() {
    screen.pressEscape();
    course.driver().stage().escape();
    lastInput = "Esc";
}

bool Sitting::showsTheSame() {
    constexpr int longestVideo = 5 * 60 * framesPerSecond;
    Stage& stage = course.driver().stage();
    // One tick is made even when the stage is still. The twin runs ahead without waiting for real
    // time, and the limit of five minutes of frames ends a stage that keeps changing.
    for (int ticks = 0; ticks == 0 || (stage.changing() && ticks < longestVideo); ++ticks) course.tick();
    const PixelBox window = screen.window();
    return !window.empty() && looksAlike(screen.pixels(window), pictureOf(stage, window));
}

void Sitting::waitForRest() {
    // The sleep is tested first, so the twin does not tick and no picture is fetched while the
    // program is busy.
    waitUntil("the window shows the right picture after " + lastInput,
              [this] { return process.sleepsSoundly() && showsTheSame(); });
}

void Sitting::skipIntro() {
    click(IntroScreen::skipButton);
    waitForRest();
}

void Sitting::openLesson(int unit, int part) {
    // The second button lies on the screen that the first one opens, hence the wait after each
    // click.
    for (const std::string& button : {unitScreen(unit).button, lessonPartScreen(unit, part).button}) {
        click(button);
        waitForRest();
    }
}
