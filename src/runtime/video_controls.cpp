/*
 * Builds the player's buttons and sliders from placements and turns pointer input into calls of
 * the functions they were given. A control knows nothing of the movie: it calls out, and the
 * player answers with a new face or value. showIcon() and show() compare that with what is on
 * display and replace children only where it differs.
 */
#include "runtime/video_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

Instance::Site siteIn(Instance& player, std::string name) {
    return {player.stage(), &player, std::make_shared<const Placement>(Placement{.name = std::move(name)})};
}

void removeChildren(Instance& control) {
    while (!control.children().empty()) control.remove(*control.children().back());
}

}  // namespace

SkinButton::SkinButton(Instance& player, std::string name, std::function<void()> click)
    : Instance(siteIn(player, std::move(name))) {
    setControl({.click = std::move(click)});
}

void SkinButton::showFace(Placement face) {
    removeChildren(*this);
    add(std::move(face));
}

void SkinButton::showIcon(std::string_view icon) {
    if (icon == shownIcon) return;
    shownIcon = icon;
    showFace(barButtonFace(icon));
}

SkinSlider::SkinSlider(Instance& player, std::string name, const SliderLook& look, const Actions& actions)
    : Instance(siteIn(player, std::move(name))), style(look) {
    // With an area from 0 to 240 and a knob of 40, travel() runs from 20 to 220: a point at 70
    // gives 0.25, one at 5 gives 0.
    const auto slide = [this, actions](Point point) {
        actions.slide(std::clamp((point.x - travel().x) / travel().width, 0.0, 1.0));
    };
    const auto press = [slide, actions](Point point) {
        if (actions.grab) actions.grab();
        slide(point);
    };
    setControl({.press = press, .drag = slide, .release = actions.release});
}

void SkinSlider::show(const Box& area, double value) {
    const bool laidOutAnew = std::exchange(shownArea, area) != area;
    const double x = std::round(travel().x + value * travel().width);
    // Thanks to the rounding, steps of the value too small to move the knob end here.
    if (std::exchange(knobX, x) == x && !laidOutAnew) return;

    if (laidOutAnew) {
        // This takes the old fill and knob away too, so both pointers are set anew below.
        removeChildren(*this);
        add(style.ground(area));
        knob = &add(style.knob());
    } else {
        remove(*fill);
    }
    fill = &add(style.filledTo(area, x));
    // The new fill was added after the knob and would cover it.
    raise(*knob);
    knob->moveTo({x, area.centre().y});
}

// Where the knob's centre can be.
Box SkinSlider::travel() const {
    return shownArea.inset(style.knobDiameter / 2);
}
