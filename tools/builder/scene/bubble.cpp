/*
 * Makes the bubbles and captions that carry spoken lines. Those over a view are laid out in units
 * of a view 720 high and scaled once at the end, so lengths taken from the view are first divided
 * by that scale. The guide's bubble has a fixed place on the stage instead.
 */
#include "scene/bubble.h"

#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/wording.h"

namespace {

// Type in a video is sized for a view 720 high.
double scaleOf(const Box& view) {
    return view.height / 720;
}

// As large as `size` on one line; where that is too wide, smaller, and then on two.
Placement fittedLabel(const Theme& theme, const std::string& line, const Box& view, double size) {
    // Leaves 24 free at either side: a view of 1280 by 720 has room for 1232.
    const double width = view.width / scaleOf(view) - 48;
    Placement label = Wording{line, size}.label(theme);
    if (boundsOf(label).width > width) label = Wording{line, size * 0.84}.label(theme, width);
    return label;
}

// A rim round its white shapes sets it off from clouds and pale walls.
Placement rimmed(const Theme& theme, Placement bubble) {
    std::vector<Placement> rim;
    // The text is passed over. The whole rim lies beneath the whole bubble, so no edge shows where
    // the tail meets the body; the extra 9 lets 4.5 show on either side of a line.
    for (const Placement& part : bubble.group()->children)
        if (const Shape* shape = part.as<Shape>())
            rim.push_back(stroked(shape->path, theme.mid, shape->strokeWidth + 9));
    return grouped({grouped(std::move(rim)), std::move(bubble)});
}

Placement tail(const std::vector<Point>& corners) {
    return place(Shape{Path::polygon(corners), palette::white, palette::white, 5});
}

}  // namespace

Placement guideBubble(const Theme& theme, const std::string& line, Colour colour) {
    constexpr Box widest{200, 612, 920, 76};
    Placement text = Wording{line, 36, colour}.writeIn(theme, {0, 0, widest.width - 64, 48});
    // The left end stays by the tail and the right end follows the text: 300 of text makes a box
    // from 200 to 564.
    const Box box{widest.x, widest.y, boundsOf(text).width + 64, widest.height};
    return grouped({tail({{182, 646}, {212, 631}, {212, 663}}), plate(box, box.height / 2, palette::white),
                    moved(std::move(text), box.centre())});
}

Placement speechBubble(const Theme& theme, const std::string& line, const Box& view, std::optional<double> speakerX) {
    const double scale = scaleOf(view);
    Placement label = fittedLabel(theme, line, view, 56);
    const Box box = boundsOf(label);
    // How far the bubble may move from the middle and still keep 24 from the side; a label that is
    // too wide stays put.
    const double reach = std::max(0.0, (view.width / scale - box.width) / 2 - 24);
    const double speaker = (speakerX.value_or(view.centre().x) - view.centre().x) / scale;
    // It goes three quarters of the way to the speaker. In a view 1280 wide, with a label of 600
    // and a speaker 600 right of the middle, 450 is held to a reach of 316.
    const double middle = std::clamp(speaker * 0.75, -reach, reach);
    if (speakerX) {
        const double span = std::max(0.0, box.width / 2 - 62);
        // The root keeps 62 from the ends of the box and the tip leans at most 34 further: in that
        // example 238 and 272.
        const double root = std::clamp(speaker - middle, -span, span);
        const double tip = root + std::clamp(speaker - middle - root, -34.0, 34.0);
        auto& parts = label.group()->children;
        // In front of the other parts, so it is drawn beneath them, and added before rimmed, so it
        // gets a rim too.
        parts.insert(parts.begin(),
                     tail({{root - 20, box.bottom() - 8}, {root + 20, box.bottom() - 8}, {tip, box.bottom() + 26}}));
    }
    return moved(rimmed(theme, std::move(label)),
                 {view.centre().x + middle * scale, view.y + (22 + box.height / 2) * scale}, scale);
}

Placement caption(const Theme& theme, const std::string& line, const Box& view, double size) {
    Placement label = fittedLabel(theme, line, view, size);
    const double rise = (16 + boundsOf(label).height / 2) * scaleOf(view);
    return moved(rimmed(theme, std::move(label)), {view.centre().x, view.bottom() - rise}, scaleOf(view));
}
