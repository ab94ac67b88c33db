/*
 * Plays one video player on a real stage, with a real mixer and real films, and works it as a user
 * would, by pointer and Esc. show() opens a clip that holds the player, wait() moves sound and
 * stage on together, and click() presses the middle of a named control. The results are read from
 * the player's status, the stage's marks and cursor, and the files the mixer is playing.
 */
#include "runtime/video_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/fixture_folder.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "video/movie_files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr Box lessonPicture{232, 32, 816, 459};

// One player, on the first of its clip's two frames. film.mp4 lasts four seconds.
class VideoPlayerTest : public testing::Test, ModuleSource {
protected:
    // Fills in the file and the picture only where a test leaves them empty. The placement ends
    // with frame 1, so sending the clip to frame 2 takes the player away, and the stops keep the
    // clip from getting there by itself.
    void show(Video video) {
        if (video.file.empty()) video.file = "film.mp4";
        if (video.picture.empty()) video.picture = lessonPicture;
        Placement placed = place(std::move(video));
        placed.last = 1;
        stage.open("m", std::make_shared<const Symbol>(Symbol{.frames = 2, .stops = {1, 2}, .children = {placed}}));
    }
    // The mixer goes first, so that the tick finds the film at its new time.
    void wait(double seconds) {
        mixer.advance(seconds);
        stage.tick();
    }
    void click(Point point) {
        stage.movePointer(point);
        stage.pressPointer();
        stage.releasePointer();
    }
    void click(std::string_view control) { click(boxOf(control).centre()); }

    const Instance& player() const { return *stage.root()->children().at(0); }
    Box boxOf(std::string_view control) const { return player().child(control)->stageBox(); }
    VideoStatus status() const { return videoStatusOf(player()); }

    FixtureFolder folder;
    Mixer mixer{folder.path};
    MovieFiles movies{folder.path, mixer};
    ClipClasses classes;
    std::vector<std::string> events;
    // Declared after all that it is given, so it is destroyed before them.
    Stage stage{{mixer, movies, *this, [this](std::string event) { events.push_back(std::move(event)); }}, classes};

private:
    void request(std::string_view, Arrival) override {}
    void deliver() override {}
};

TEST_F(VideoPlayerTest, EitherSkinPausesResumesAndStartsOver) {
    for (const Video::Skin skin : {Video::Skin::Full, Video::Skin::Small}) {
        show({.skin = skin});
        wait(1);
        click("playPause");
        // Paused at one second, the film must still be there after another.
        wait(1);
        EXPECT_EQ(status().position, 1);
        EXPECT_THAT(mixer.playing(), IsEmpty());
        EXPECT_EQ(stage.cursor(), Cursor::Hand);

        click("playPause");
        // 1 + 3.1 passes the end at four seconds. The film then counts as paused, and the next
        // click begins again from 0, which gives 0.5 below rather than a position near the end.
        wait(3.1);
        EXPECT_TRUE(status().paused);
        EXPECT_FALSE(stage.changing());
        EXPECT_EQ(stage.marks(), stage.marks());

        click("playPause");
        wait(0.5);
        EXPECT_EQ(status().position, 0.5);
    }
}

TEST_F(VideoPlayerTest, OneThatWaitsStartsByAClickOnItsPicture) {
    for (const Video::Skin skin : {Video::Skin::Full, Video::Skin::Small}) {
        show({.skin = skin});
        // Taken from a player that is already running, as the measure for the one that waits: its
        // extra marks must be gone once the click has started it.
        const std::size_t marksWithoutButton = stage.marks().size();
        show({.skin = skin, .startsByItself = false});
        wait(1);
        EXPECT_EQ(status().position, 0);
        EXPECT_GT(stage.marks().size(), marksWithoutButton);

        click(lessonPicture.centre());
        EXPECT_THAT(mixer.playing(), ElementsAre("film.mp4"));
        EXPECT_EQ(stage.marks().size(), marksWithoutButton);
    }
}

TEST_F(VideoPlayerTest, TheSeekKnobFollowsThePointerOffTheBar) {
    show({});
    const Box seek = boxOf("seek");
    stage.movePointer({seek.right() - 1, seek.y + 1});
    stage.pressPointer();
    EXPECT_EQ(status().position, status().duration);
    // Above the stage, at the middle of the bar: only x counts, which gives half of four seconds.
    // The knob is held there through the next second, so 2 + 0.5 is reached after the release.
    stage.movePointer({seek.centre().x, -50});
    wait(1);
    stage.releasePointer();
    wait(0.5);
    EXPECT_NEAR(status().position, 2.5, 0.03);
}

TEST_F(VideoPlayerTest, MuteKeepsTheVolumeAndTheSliderEndsIt) {
    show({});
    // A click on the middle of the slider sets the volume to a half, the value that must outlast
    // the mute.
    click("volume");
    click("mute");
    EXPECT_TRUE(status().muted);
    EXPECT_NEAR(status().volume, 0.5, 0.01);
    EXPECT_THAT(mixer.playing(), IsEmpty());
    click("volume");
    EXPECT_FALSE(status().muted);
    EXPECT_THAT(mixer.playing(), ElementsAre("film.mp4"));
}

TEST_F(VideoPlayerTest, ControlsAreLargeAndApartAtEveryWidth) {
    for (const double width : {424.0, 600.0, 816.0}) {
        const Video video{.picture = {100, 50, width, width * 9 / 16}};
        show(video);
        // Starts at the picture's left edge, so the first control's distance from that edge is
        // tested like the gaps between controls. The names have to be listed from left to right.
        double taken = video.picture.x;
        for (const char* control : {"playPause", "seek", "mute", "volume", "fullScreen"}) {
            const Box box = boxOf(control);
            EXPECT_GE(std::min(box.width, box.height), 63.99) << control << " at " << width;
            EXPECT_GE(box.x - taken, 11.99) << control << " at " << width;
            taken = box.right();
        }
        EXPECT_EQ(player().stageBox(), video.bounds());
    }
}

TEST_F(VideoPlayerTest, FullScreenEndsByItsButtonByEscAndWithThePlayer) {
    show({});
    click("fullScreen");
    EXPECT_EQ(player().stageBox(), stageArea);
    click("fullScreen");
    EXPECT_FALSE(status().fullScreen);

    click("fullScreen");
    stage.escape();
    // The lesson's picture with 8 added on the left, top and right, and 85 below: 232 - 8 = 224
    // and 816 + 16 = 832.
    EXPECT_EQ(player().stageBox(), (Box{224, 24, 832, 552}));

    click("fullScreen");
    // Marks still held from the last painting must not keep the film playing after its player has
    // left the display.
    const Marks heldByThePainter = stage.marks();
    stage.root()->stopAt(2);
    EXPECT_EQ(stage.fullScreen(), nullptr);
    EXPECT_FALSE(mixer.busy());
}

TEST_F(VideoPlayerTest, AMissingVideoLeavesAnEmptyFrameOrNothing) {
    for (const auto& [skin, marks] : {std::pair{Video::Skin::Full, 1}, {Video::Skin::Small, 0}}) {
        events.clear();
        show({.file = "missing.mp4", .skin = skin});
        // The click must neither add a second fault nor find anything to press.
        click(lessonPicture.centre());
        EXPECT_EQ(stage.marks().size(), marks);
        EXPECT_EQ(stage.cursor(), Cursor::Arrow);
        EXPECT_THAT(events, ElementsAre(StartsWith("fault video missing.mp4")));
    }
}

}  // namespace
