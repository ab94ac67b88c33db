/*
 * Builds the looping timeline on which a pencil writes a letter or a number. One timetable, made
 * by timed, drives the ink, the numbered cues and the pencil, so the three stay in step without
 * knowing of one another. Frames count from 1 and may be fractional in the timetable; the cues
 * round them to whole ones.
 */
#include "layout/writing_module.h"

#include <cmath>
#include <utility>

#include "layout/stroke_marks.h"
#include "layout/writing_paper.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/scene.h"

namespace {

constexpr double penSpeed = 300;  // a second
constexpr double secondsBetweenStrokes = 0.4, secondsHeld = 2, secondsFading = 0.25;

// A stroke, and the frames between which it is written.
struct TimedStroke {
    Stroke stroke;
    double from = 1, to = 1;
};

// The pause comes before the first stroke too, which gives the pencil time to reach it. At 300 a
// second, a path 150 long takes half a second.
std::vector<TimedStroke> timed(const std::vector<Stroke>& strokes) {
    std::vector<TimedStroke> times;
    double frame = 1;
    for (const Stroke& stroke : strokes) {
        const double from = frame + framesIn(secondsBetweenStrokes);
        frame = from + framesIn(stroke.path.length() / penSpeed);
        times.push_back({stroke, from, frame});
    }
    return times;
}

// It fades just before `end`, so that the loop closes on a clean page.
Placement ink(const std::vector<TimedStroke>& times, double end) {
    Placement all = grouped({});
    for (const auto& [stroke, from, to] : times) {
        Placement line = stroked(stroke.path, palette::blue, Stroke::penWidth);
        line.motion.pose.drawn = 0;
        // Linear, as the pencil's steps are; with another ease the line would run ahead of the
        // point or lag behind it.
        line.motion.animate(Channel::Drawn, from, to, 1, Ease::Linear);
        all.group()->children.push_back(std::move(line));
    }
    all.motion.animate(Channel::Alpha, end - framesIn(secondsFading), end, 0, Ease::Linear);
    return all;
}

// A cue is lit from when the pencil sets off for its stroke until that is written.
Placement cues(const std::vector<TimedStroke>& times) {
    std::vector<Placement> all;
    int first = 1;
    for (const auto& [stroke, from, to] : times) {
        // Rounding up keeps the cue lit until its stroke is done, and the next begins one frame
        // later, so no two are lit at once: a stroke that ends at 30.4 is lit up to 31, and the
        // next from 32.
        const int last = static_cast<int>(std::ceil(to));
        if (first > 1) all.push_back(during(strokeCue(stroke, palette::soft), 1, first - 1));
        all.push_back(during(strokeCue(stroke, palette::actLip), first, last));
        all.push_back(during(strokeCue(stroke, palette::soft), last + 1));
        first = last + 1;
    }
    return grouped(std::move(all));
}

// Both channels share their frames and their ease, so the way to the target is a straight line.
void glide(Motion& motion, double from, double to, Point target, Ease ease) {
    motion.animate(Channel::X, from, to, target.x, ease);
    motion.animate(Channel::Y, from, to, target.y, ease);
}

Placement pencil(const std::vector<TimedStroke>& times) {
    constexpr double slant = 14, stepLength = 8;
    constexpr Point lifted{36, -12};
    // The pencil waits and leaves at this offset from the paper, up and to the right of the
    // stroke's end.
    Placement held = moved(writingPencil(), times.front().stroke.path.points.front() + lifted);
    Motion& motion = held.motion;
    motion.pose.turn = slant;
    motion.pose.alpha = 0;
    motion.animate(Channel::Alpha, 1, 1 + framesIn(secondsFading), 1, Ease::Linear);

    double now = 1;
    for (const auto& [stroke, from, to] : times) {
        glide(motion, now, from, stroke.path.points.front(), Ease::InOut);
        now = from;
        // A curve is followed in short straight glides of at most 8: a path 100 long takes 13 of
        // them. A path without length takes none.
        const double steps = std::ceil(stroke.path.length() / stepLength);
        for (int step = 1; step <= steps; ++step) {
            const double next = std::lerp(from, to, step / steps);
            // The exchange starts this glide where the last one ended. The final step lands on
            // `to`, from where the pencil sets off for the next stroke.
            glide(motion, std::exchange(now, next), next, stroke.path.pointAt(step / steps), Ease::Linear);
        }
    }
    const double gone = now + framesIn(secondsBetweenStrokes);
    glide(motion, now, gone, times.back().stroke.path.points.back() + lifted, Ease::Out);
    motion.animate(Channel::Alpha, now, gone, 0, Ease::In);
    return held;
}

}  // namespace

bool isWritingModule(const std::string& module) {
    return !writingSubject(module).empty();
}

Symbol layOutWritingModule(Workshop& shop, const Entry& writing) {
    writing.allowOnly({"strokes", "words"});
    const std::string subject = writingSubject(shop.module);
    const WritingPaper paper{shop.studio, subject};
    const std::vector<Stroke> strokes = paper.strokes();
    const std::vector<TimedStroke> times = timed(strokes);
    // There must be at least one stroke, here and in pencil. The finished writing stands for two
    // seconds, and the quarter second after that is the fade of the ink.
    const int frames = static_cast<int>(times.back().to + framesIn(secondsHeld + secondsFading));
    // Later children lie on top, from the paper up to the pencil.
    return {.frames = frames,
            .children = {paper.blank(),
                         paper.isForNumber() ? paper.beads()
                                             : paper.illustration(writing.require("words").require(subject).text()),
                         untracedStrokes(strokes), ink(times, frames), cues(times), pencil(times)}};
}
