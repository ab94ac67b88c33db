/*
 * Computes where the player's controls lie and builds the placements they show. VideoBar divides
 * the width below a picture among three buttons and two sliders. The face functions and SliderLook
 * return fresh placements and keep no state, so the caller decides when to replace one. Button
 * faces and knobs are drawn about the origin and moved into place afterwards, while tracks and
 * unseen areas are drawn where the given box lies.
 */
#include "runtime/video_skin.h"

#include <algorithm>

#include "look/round_button.h"

namespace {

constexpr double controlSize = 64, gap = 12;
constexpr double buttonsBelowPicture = 39, slidersBelowPicture = 42;
constexpr double widestVolume = 136;
constexpr double largestPlayButton = 176;
constexpr Colour trackColour = 0x7B81ABFF, whiteLip = 0x9AA1C8FF;

// The looks of a round button without the button itself, which would take the pointer from its control.
Placement looksOf(const RoundButton& button) {
    return grouped(roundButton(button).as<Symbol>()->children);
}

Placement disc(double diameter, Colour fill, Looks shownIn) {
    Placement placed = place(Shape{.path = Path::ellipse(Box::around({}, diameter, diameter)), .fill = fill});
    placed.shownIn = shownIn;
    return placed;
}

Path seekTrack(const Box& area, double x) {
    constexpr double height = 16;
    const double left = area.x + 12, right = std::min(x, area.right() - 16);
    // The bar is never narrower than it is high, which keeps its ends round: with an area from 0
    // and x at 20 it would be 8 wide, and becomes 16.
    return Path::rectangle({left, area.centre().y - height / 2, std::max(height, right - left), height}, height / 2);
}

// A wedge, thick where it is loud, with blunt corners.
Path volumeTrack(const Box& area, double x) {
    constexpr double thinnest = 10, thickest = 31, blunt = 2;
    const double left = area.x + 5, end = area.right() - 13, right = std::min(x, end);
    const double bottom = area.centre().y + 13;
    // The height grows evenly from 10 at the left to 31 at the end. In an area from 0 to 100 the
    // wedge runs from 5 to 87, so at 46, halfway, it is 20.5 high.
    const double top = bottom - thinnest - (thickest - thinnest) * (right - left) / (end - left);
    return Path::polygon({{left, bottom - blunt},
                          {left, bottom - thinnest + blunt},
                          {left + blunt, bottom - thinnest},
                          {right - blunt, top},
                          {right, top + blunt},
                          {right, bottom - blunt},
                          {right - blunt, bottom},
                          {left + blunt, bottom}});
}

}  // namespace

// Both must live as long as the program, because each SkinSlider keeps a reference to its look.
const SliderLook seekLook{.knobDiameter = 40, .track = seekTrack};
const SliderLook volumeLook{.knobDiameter = 36, .track = volumeTrack};

VideoBar::VideoBar(const Box& above) {
    // Three buttons and six gaps take 264. A width of 600 leaves 336, of which the volume gets 84
    // and seeking 252. Below a width of 392 the sliders stay at 64 each, and the bar sticks out to
    // the right.
    const double forSliders = std::max(above.width - 3 * controlSize - 6 * gap, 2 * controlSize);
    const double volumeWidth = std::clamp(forSliders / 4, controlSize, widestVolume);

    double x = above.x;
    // Each call starts where the last box ended, so the calls below must stay in order from left
    // to right.
    const auto next = [&](double width, double below) {
        const Box box{x + gap, above.bottom() + below - controlSize / 2, width, controlSize};
        x = box.right();
        return box;
    };
    playPause = next(controlSize, buttonsBelowPicture).centre();
    seek = next(forSliders - volumeWidth, slidersBelowPicture);
    mute = next(controlSize, buttonsBelowPicture).centre();
    volume = next(volumeWidth, slidersBelowPicture);
    fullScreen = next(controlSize, buttonsBelowPicture).centre();
}

Box fullScreenPicture(const Box& picture) {
    // An empty picture has no proportions, and would divide by 0.
    if (picture.empty()) return fullScreenRoom;
    // The smaller scale makes both sides fit: 400 by 300 in a room of 1200 by 600 is doubled, not
    // tripled.
    const double scale = std::min(fullScreenRoom.width / picture.width, fullScreenRoom.height / picture.height);
    return Box::around(fullScreenRoom.centre(), picture.width * scale, picture.height * scale);
}

Placement barButtonFace(std::string_view icon) {
    const RoundButton orange{.icon = std::string{icon}, .diameter = controlSize};
    // These two keep the default colours of RoundButton; every other icon goes on white.
    if (icon == "play" || icon == "pause") return looksOf(orange);
    return looksOf({orange.icon, controlSize, palette::white, whiteLip, palette::ink});
}

Placement unseenFace(const Box& area) {
    return place(Shape{.path = Path::rectangle(area)});
}

Placement waitingFace(const Box& picture) {
    // A picture of 400 by 300 gets a button of 120. One of 100 by 100 would get 40, and is given
    // 64.
    const double diameter = std::clamp(0.4 * std::min(picture.width, picture.height), controlSize, largestPlayButton);
    Placement button = looksOf({.icon = "play", .diameter = diameter});
    button.motion.pose = {.x = picture.centre().x, .y = picture.centre().y};
    // The unseen area spans the picture, so a click beside the round button counts too.
    return grouped({unseenFace(picture), std::move(button)});
}

Placement SliderLook::ground(const Box& area) const {
    // The track functions stop short of the right edge by themselves.
    return grouped({unseenFace(area), place(Shape{.path = track(area, area.right()), .fill = trackColour})});
}

Placement SliderLook::filledTo(const Box& area, double x) const {
    return place(Shape{.path = track(area, x), .fill = palette::sun});
}

Placement SliderLook::knob() const {
    constexpr double ring = 6;
    // The white disc comes last and hides the middle of the coloured ones, leaving a ring of 6
    // when hovered or pressed.
    return grouped({disc(knobDiameter + 2 * ring, palette::sun, looks(Look::Over)),
                    disc(knobDiameter + 2 * ring, palette::sunLip, looks(Look::Down)),
                    disc(knobDiameter, palette::white, everyLook)});
}
