/*
 * Lets the pointer draw freehand on a clip. Frame 1 registers three stage handlers that share the
 * clip's TracingPad state: a press records the starting point and arms drawing, a move while armed
 * draws one segment and carries the start forward, and a release disarms it.
 */
#include "media/tracing_pad.h"

#include "media/media.h"

namespace {

constexpr double lineThickness = 4;
constexpr std::uint32_t lineColour = 0xFF0000;

void continueFrom(TracingPad& pad, Point point) {
    pad.startX = point.x;
    pad.startY = point.y;
}

struct onDrawReady {
    bool operator==(const onDrawReady&) const = default;
    void operator()(Timeline& clip) const {
        TracingPad& pad = clip.state<TracingPad>();
        continueFrom(pad, clip.pointer());
        pad.isDrawingReady = true;
    }
};

struct onDraw {
    bool operator==(const onDraw&) const = default;
    void operator()(Timeline& clip) const {
        if (TracingPad& pad = clip.state<TracingPad>(); pad.isDrawingReady) {
            // Stage positions serve as the pad's own, since it lies unscaled at the stage's origin.
            clip.drawLine({pad.startX, pad.startY}, clip.pointer(), lineThickness, lineColour);
            // The end of this segment starts the next one. Without this, each segment would run
            // from the point of the press, and a curve would come out as a fan.
            continueFrom(pad, clip.pointer());
        }
        clip.repaintAtOnce();
    }
};

struct onDrawStop {
    bool operator==(const onDrawStop&) const = default;
    void operator()(Timeline& clip) const { clip.state<TracingPad>().isDrawingReady = false; }
};

}  // namespace

void defineTracingPad(ClipClasses& classes) {
    ClipClass& pad = classes.define(TracingPad::module, TracingPad::className);
    pad.outline.arrangement = Outline::Arrangement::DrawingPad;
    pad.onFrame(1, [](Timeline& clip) {
        clip.onStage(PointerEvent::Down, onDrawReady{});
        clip.onStage(PointerEvent::Up, onDrawStop{});
        clip.onStage(PointerEvent::Move, onDraw{});
    });
}
