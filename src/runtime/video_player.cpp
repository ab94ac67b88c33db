/*
 * Plays one movie on the stage, with a bar of controls or with a single button over the picture.
 * The controls' callbacks change the movie or the player's own state and draw nothing in the bar;
 * refresh() then reads the movie and brings the bar up to date. layOut() works out what depends on
 * the picture's place and on full screen, and runs again whenever full screen changes. Painting
 * uses only what these two have stored. Where the file can't be opened there is neither movie nor
 * control, just the plate, if the skin has one.
 */
#include "runtime/video_player.h"

#include <utility>

#include "look/palette.h"
#include "look/video_frame.h"
#include "runtime/stage.h"
#include "runtime/video_controls.h"

namespace {

// Its only children are its controls. It paints the frame and the picture itself.
class VideoPlayer final : public Instance {
public:
    explicit VideoPlayer(Site site) : Instance(std::move(site)), movie(stage().services().movies.open(video.file)) {
        if (movie) {
            // The controls have to exist before layOut(), whose refresh() uses those of the bar
            // without a check for null.
            addControls();
            if (video.startsByItself) movie->play();
        } else {
            reportUnreadable();
        }
        layOut();
    }

    Kind kind() const override { return Kind::Video; }
    // It may have ended since it was last painted.
    bool changing() const override { return shownPlaying || (movie && movie->playing()) || Instance::changing(); }
    void fullScreenChanged() override { layOut(); }

    void refresh() override {
        if (!movie) return;
        shownPlaying = movie->playing();
        pictureNumber = movie->pictureNumber();
        // A movie that knows its length but has no picture counts as unreadable as well.
        if (pictureNumber < 0 && movie->duration() > 0) reportUnreadable();
        if (hasBar()) refreshBar();
    }

    // Without a movie this is paused at 0 of 0 seconds. A muted player still tells the volume it
    // will go back to.
    VideoStatus status() const {
        return {.file = video.file,
                .position = movie ? movie->position() : 0,
                .duration = movie ? movie->duration() : 0,
                .paused = !movie || !movie->playing(),
                .muted = muted,
                .volume = volume,
                .fullScreen = fillsStage()};
    }

private:
    bool hasBar() const { return video.skin == Video::Skin::Full; }
    bool fillsStage() const { return stage().fullScreen() == this; }
    // Needs a movie. It is also true at 0 of 0 seconds.
    bool ended() const { return movie->position() >= movie->duration(); }

    void reportUnreadable() {
        // The exchange lets only the first call through, as refresh() may find the same fault
        // again and again.
        if (!std::exchange(faultReported, true)) stage().unreadable("video", video.file);
    }

    // The painter may hold on to the movie for a little longer.
    void leftDisplay() override {
        // A mark may still share the movie, so letting go of it would not be enough to stop it.
        if (movie) movie->pause();
        movie.reset();
    }

    template <class Part, class... Settings>
    Part* addControl(Settings&&... settings) {
        // The cast is sound because the adopted instance was made as a Part just here. The
        // player's children own it, and the pointer is good until remove().
        return &static_cast<Part&>(adopt(std::make_unique<Part>(*this, std::forward<Settings>(settings)...)));
    }

    void addControls() {
        using Actions = SkinSlider::Actions;
        playPause = addControl<SkinButton>("playPause", [this] { togglePlay(); });
        // In a small skin playPause is the only control, and layOutPictureButton() spreads it over
        // the picture.
        if (!hasBar()) return;
        // The slider gives a fraction: 0.25 of a movie of 80 seconds seeks to second 20.
        seekSlider = addControl<SkinSlider>("seek", seekLook,
                                            Actions{.grab = [this] { holdForSeek(); },
                                                    .slide = [this](double to) { movie->seek(to * movie->duration()); },
                                                    .release = [this] { resumeAfterSeek(); }});
        // Moving this slider also ends muting, by the false.
        volumeSlider =
            addControl<SkinSlider>("volume", volumeLook, Actions{.slide = [this](double to) { setSound(to, false); }});
        muteButton = addControl<SkinButton>("mute", [this] { setSound(volume, !muted); });
        fullScreenButton =
            addControl<SkinButton>("fullScreen", [this] { stage().setFullScreen(fillsStage() ? nullptr : this); });
        if (waiting) bigPlayButton = addControl<SkinButton>("", [this] { togglePlay(); });
    }

    // Serves both playPause and the big play button. At the end of the movie it starts again from
    // 0.
    void togglePlay() {
        stopWaiting();
        if (movie->playing()) return movie->pause();
        if (ended()) movie->seek(0);
        movie->play();
    }

    void stopWaiting() {
        if (!std::exchange(waiting, false)) return;
        // This can run inside the big button's own click; Stage::retire() is there to keep such an
        // instance in memory. The pointer becomes null first, so that layOutPictureButton() passes
        // it over.
        if (bigPlayButton) remove(*std::exchange(bigPlayButton, nullptr));
        layOutPictureButton();
    }

    // Scraps of sound from under a moving knob would only be noise.
    void holdForSeek() {
        stopWaiting();
        // Has to be read before pause(), after which it would be false every time.
        playsAfterSeek = movie->playing();
        movie->pause();
    }

    void resumeAfterSeek() {
        // Clears the flag as it reads it, so a second release can't start a movie that was paused
        // since.
        if (std::exchange(playsAfterSeek, false)) movie->play();
    }

    // Muting leaves the volume alone: at 0.6 the movie gets 0 while muted and 0.6 again
    // afterwards.
    void setSound(double newVolume, bool newMuted) {
        volume = newVolume;
        muted = newMuted;
        movie->setVolume(audibleVolume());
    }

    double audibleVolume() const { return muted ? 0 : volume; }

    void layOut() {
        // Comes first, since the frame, the corners, the window and the faces below are all made
        // from it.
        picture = fillsStage() ? fullScreenPicture(video.picture) : video.picture;
        corners.clear();
        if (fillsStage()) {
            plate = std::make_shared<const Shape>(Shape{.path = Path::rectangle(stageArea), .fill = palette::ink});
        } else if (hasBar()) {
            // std::get throws if videoFrame() ever returns anything but a single Shape.
            plate = std::get<std::shared_ptr<const Shape>>(videoFrame(picture).content);
            for (Shape& corner : videoFrameCorners(picture))
                corners.push_back(std::make_shared<const Shape>(std::move(corner)));
        } else if (video.radius > 0) {
            window = std::make_shared<const Path>(Path::rectangle(picture, video.radius));
        }
        layOutPictureButton();
        refresh();
    }

    void layOutPictureButton() {
        // With a bar this is the big play button, which is null once waiting is over, so nothing
        // happens. Without one, playPause changes from the big button's face to an unseen area
        // that still takes clicks.
        if (SkinButton* onPicture = hasBar() ? bigPlayButton : playPause)
            onPicture->showFace(waiting ? waitingFace(picture) : unseenFace(picture));
    }

    void refreshBar() {
        // In full screen the bar goes by the whole room, not by the picture, which may be
        // narrower.
        const VideoBar bar{fillsStage() ? fullScreenRoom : picture};
        playPause->moveTo(bar.playPause);
        // During a seek the movie is paused, but the icon stays "pause" if it will play on.
        playPause->showIcon(shownPlaying || playsAfterSeek ? "pause" : "play");
        // A duration of 0 must not become a divisor.
        seekSlider->show(bar.seek, movie->duration() > 0 ? movie->position() / movie->duration() : 0);
        muteButton->moveTo(bar.mute);
        // Muted and turned down to 0 look alike: the "mute" icon, and the slider at 0.
        muteButton->showIcon(audibleVolume() > 0 ? "sound" : "mute");
        volumeSlider->show(bar.volume, audibleVolume());
        fullScreenButton->moveTo(bar.fullScreen);
        fullScreenButton->showIcon(fillsStage() ? "leave-full-screen" : "full-screen");
    }

    Box ownBounds() const override { return fillsStage() ? stageArea : video.bounds(); }

    void paintBelowChildren(MarkWriter& marks, const Brush& brush) const override {
        // Painted from back to front, each mark with the next number.
        std::uint8_t part = 1;
        if (plate) marks.add(brush, plate, part++);
        if (!movie || pictureNumber < 0) return;
        // The layer counts one mark, so the picture has to be the very next one added.
        if (window) marks.add(brush, Mark::Layer{.count = 1, .mask = window}, part++);
        marks.add(brush, Mark::MoviePicture{movie, picture, pictureNumber}, part++);
        for (const auto& corner : corners) marks.add(brush, corner, part++);
    }

    // Declared ahead of movie and waiting, whose initialisers read it.
    const Video& video = *placement().as<Video>();
    std::shared_ptr<Movie> movie;  // null where the file is unreadable, and then there are no controls
    bool faultReported = false;

    bool waiting = !video.startsByItself;  // for its big play button
    bool playsAfterSeek = false;
    bool muted = false;
    double volume = 1;

    // What the last refresh() saw. It keeps changing() true after the movie has ended, until a
    // refresh has noticed.
    bool shownPlaying = false;
    // Negative as long as there is no picture to paint.
    std::int64_t pictureNumber = -1;
    Box picture;
    std::shared_ptr<const Shape> plate;
    std::vector<std::shared_ptr<const Shape>> corners;
    std::shared_ptr<const Path> window;  // of a small skin with round corners

    // Null for a control that this skin does not have.
    SkinButton *playPause = nullptr, *muteButton = nullptr, *fullScreenButton = nullptr, *bigPlayButton = nullptr;
    SkinSlider *seekSlider = nullptr, *volumeSlider = nullptr;
};

}  // namespace

std::unique_ptr<Instance> makeVideoPlayer(Instance::Site site) {
    return std::make_unique<VideoPlayer>(std::move(site));
}

VideoStatus videoStatusOf(const Instance& player) {
    // The cast is unchecked: an instance of another kind would be undefined behaviour.
    return static_cast<const VideoPlayer&>(player).status();
}
