#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/instance.h"
#include "runtime/video_skin.h"

// A button of a VideoPlayer. It stays the same instance, hovered or pressed, when its face changes.
class SkinButton final : public Instance {
public:
    SkinButton(Instance& player, std::string name, std::function<void()> click);

    Kind kind() const override { return Kind::Button; }
    void showFace(Placement face);
    // The face of a button of the bar. Showing the same icon again changes nothing.
    void showIcon(std::string_view icon);

private:
    std::string shownIcon;
};

// A slider of a VideoPlayer, for a value from 0 to 1. A press anywhere on it takes the knob there.
class SkinSlider final : public Instance {
public:
    struct Actions {
        std::function<void()> grab;  // may be empty, as may `release`
        std::function<void(double)> slide;
        std::function<void()> release;
    };

    SkinSlider(Instance& player, std::string name, const SliderLook& look, const Actions& actions);

    Kind kind() const override { return Kind::Button; }
    // `area` is in the player's coordinates. Changes only what has to look different.
    void show(const Box& area, double value);

private:
    Box travel() const;

    const SliderLook& style;
    Box shownArea;
    double knobX = 0;
    Instance *fill = nullptr, *knob = nullptr;
};
