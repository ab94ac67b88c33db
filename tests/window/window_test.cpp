/*
 * Runs the installed program on a virtual screen and judges it from outside: by its picture, its
 * sound, its exit code, its output and the files it leaves. The first three tests steer it through
 * a Sitting, while the last starts it directly, because no picture will come. Input returns at
 * once, so a wait stands between an action and the check of its effect. The child is declared
 * after its screen and installation and therefore ends before they go.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "audio/mp3.h"
#include "desktop/sitting.h"
#include "desktop/wait.h"

namespace {

using enum Installation::SoundDevice;

// Looks for the word from its first sample louder than 0.05 up to its end, with less than 0.01 of
// difference at each sample. A word of {0, 0.01, 0.3, 0.2} is thus sought as {0.3, 0.2}. One that
// is silent throughout is never found.
bool holds(const std::vector<float>& heard, const std::vector<float>& word) {
    // Silence matches anywhere, which would make the search slow.
    const auto start = std::ranges::find_if(word, [](float sample) { return std::abs(sample) > 0.05F; });
    const auto alike = [](float one, float other) { return std::abs(one - other) < 0.01F; };
    return start != word.end() && std::search(heard.begin(), heard.end(), start, word.end(), alike) != heard.end();
}

TEST(Window, AClickShowsTheSlideAndSpeaksTheWord) {
    VirtualScreen screen{1920, 1080};
    const Installation installation;
    Sitting child{screen, installation, Captured};
    child.skipIntro();
    child.openLesson(1, 2);
    child.click("nxt_btn");
    child.waitForRest();

    // Taken at rest, so that a later difference comes from the click and not from an unfinished
    // change.
    const auto before = screen.pixels(screen.window());
    child.click("b_1_8/b");
    const std::vector<float> bat = decodeMp3(builtCourse() / "snd/b_bat.mp3");
    waitUntil("the word has been heard", [&] { return holds(installation.heard(), bat); });
    child.waitForRest();
    EXPECT_TRUE(screen.pixels(screen.window()) != before);
    EXPECT_EQ(child.program().close(), 0) << child.program().output();
}

TEST(Window, WorksAtAnySizeWithoutASoundDeviceAndLeavesNoTrace) {
    VirtualScreen screen{3840, 2160};
    const Installation installation;
    Sitting child{screen, installation, None};
    child.skipIntro();
    child.openLesson(1, 2);

    const struct {
        int width, height;
        std::string button;
    } cases[] = {{320, 180, "nxt_btn"}, {3840, 2160, "pre_btn"}};
    // Both sizes are 16 to 9, and the screen is as large as the larger one. The pointer is placed
    // anew after each resize, since the same button now lies elsewhere on the screen.
    for (const auto& [width, height, button] : cases) {
        screen.resizeWindow(width, height);
        child.hover(button);
        child.waitForRest();
        child.click(button);
        child.waitForRest();
    }
    EXPECT_EQ(child.program().close(), 0);
    EXPECT_EQ(child.program().output(), "");
    // Looked at after the program has ended, so that anything written on leaving counts too.
    EXPECT_TRUE(std::filesystem::is_empty(installation.home()));
}

TEST(Window, AVideoTakesTheScreenWhereItMayAndEscapeGivesItBack) {
    for (const bool managed : {true, false}) {
        SCOPED_TRACE(managed ? "with a window manager" : "without a window manager");
        VirtualScreen screen{1920, 1080};
        if (managed) screen.startWindowManager();
        const Installation installation;
        Sitting child{screen, installation, None};
        child.skipIntro();
        child.openLesson(1, 2);
        child.click("loader_1_1/con_startBtn");
        child.waitForRest();
        // Without a window manager the size is expected to stay, so both waits for a size can hold
        // at once and the comparison of pictures does the checking.
        const PixelBox usual = screen.window(), wanted = managed ? PixelBox{0, 0, 1920, 1080} : usual;

        child.click("fullScreen");
        // The size must be right before the next hover, which converts its point with the window's
        // box of that moment.
        waitUntil("the window has its full size", [&] { return screen.window() == wanted; });
        child.hover("playPause");
        child.waitForRest();

        child.pressEscape();
        waitUntil("the window is as it was", [&] { return screen.window() == usual; });
        child.hover("playPause");
        child.waitForRest();
    }
}

TEST(Window, WhatItCannotDoWithoutIsSaidInOneLine) {
    const VirtualScreen screen{1280, 720};
    const struct {
        std::string display, lost, line;
    } cases[] = {
        {.display = "", .line = "First English: No window can be opened: [^\n]+\n"},
        {.display = screen.name(),
         .lost = "shell.module",
         .line = "First English: [^\n]+/shell.module is missing or damaged\n"},
    };
    for (const auto& [display, lost, line] : cases) {
        const Installation installation{lost};
        Process program{installation.command(display, None)};
        // Waiting for the exit first makes the output complete. The pattern must match all of it,
        // so a second line would fail the test.
        EXPECT_EQ(program.exitCode(), 1) << line;
        EXPECT_THAT(program.output(), testing::MatchesRegex(line));
    }
}

}  // namespace
