#pragma once

#include <optional>

#include "scene/scene.h"

// Plays scripts on a scene, one after another.
//
// A script is a list of beats. A beat is a line, such as `P: (pop kite) A kite! (pause)`, or only cues. What stands in
// round brackets is a cue (see acts.h): it begins with the word after it, or at the line's end, and the next beat waits
// for those at the end.
class Director {
public:
    // Where the line being spoken is printed.
    enum class Bubbles { None, Top, Bottom, Guide };

    struct Spoken {
        std::filesystem::path recording;
        double frame = 1;
    };

    // The first script begins on `start`.
    explicit Director(Scene& scene, double start = 1) : scene(scene), now(start), end(start) {}

    // A script in which nobody speaks.
    void mime(const Entry& script);
    // Gives what is spoken in it. A line that names no speaker is the last speaker's, or at first `speaker`'s.
    std::vector<Spoken> film(const Entry& script, Bubbles bubbles, const std::string& speaker = {});
    // Lets the cast blink. Call it once, after the last script.
    void finish();

    // The frame on which all that has been played has ended.
    double frame() const { return std::max(now, end); }

    // Lines follow one another closely, for a script that must fit a few frames.
    bool brisk = false;

private:
    void playBeat(const Entry& beat);
    void speak(const std::string& speakers, const std::string& line);
    void printLine(const std::string& line, std::optional<double> speakerX);

    Scene& scene;
    double now, end;
    std::optional<Bubbles> bubbles;  // while filming
    std::vector<Spoken> spoken;
    std::string lastSpeaker;
};
