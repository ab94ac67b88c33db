#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/geometry.h"

class Timeline;

inline constexpr int framesPerSecond = 12;

enum class PointerEvent { Click, RollOver, RollOut, Down, Up, Move };

// A frame of a Timeline, by its number (from 1) or by its label.
using FrameRef = std::variant<int, std::string_view>;

// One playback of a sound file. The default one stands for none; stopping it does nothing.
struct SoundHandle {
    std::uint64_t id = 0;
};

// What a pointer event runs, given the clip that wired it. A handler is a value: two of one type with equal fields are
// the same handler, which is how wiring again adds nothing. Whatever changes lives in the clip's state().
class Handler {
public:
    template <class Action>
    requires std::equality_comparable<Action> && std::invocable<const Action&, Timeline&> Handler(Action action)
        : run(std::move(action)), equals([](const Handler& one, const Handler& other) {
              const Action* held = other.run.target<Action>();
              return held && *held == *one.run.target<Action>();
          }) {}

    void operator()(Timeline& clip) const { run(clip); }
    bool operator==(const Handler& other) const { return equals(*this, other); }

private:
    std::function<void(Timeline&)> run;
    bool (*equals)(const Handler&, const Handler&);
};

// A clip as its FrameScripts and handlers see it.
//
// Children are reached by instance name. A step that names a child or a label that is not there is skipped, and is a
// fault in the probe. A script may remove its own clip, or an ancestor, and still runs safely to its end.
class Timeline {
public:
    virtual ~Timeline() = default;

    virtual void stop() = 0;
    virtual void play() = 0;
    // A jump runs the target's FrameScript at once, also when the Timeline already shows that frame.
    virtual void playFrom(FrameRef frame) = 0;
    virtual void stopAt(FrameRef frame) = 0;

    // Null, and a fault, where there is no such clip.
    virtual Timeline* childClip(std::string_view name) = 0;
    virtual Timeline* parentClip() = 0;
    // The main timeline of this clip's own module.
    virtual Timeline& root() = 0;

    virtual void setVisible(std::string_view child, bool visible) = 0;
    virtual void useHandCursor(std::string_view child) = 0;
    // Handlers run in the order in which they were added, and end with this clip.
    virtual void on(PointerEvent event, std::string_view child, Handler handler) = 0;
    virtual void onStage(PointerEvent event, Handler handler) = 0;

    // The child's reference point, in this clip's coordinates.
    virtual Point positionOf(std::string_view child) = 0;
    virtual void moveChild(std::string_view child, Point position) = 0;
    virtual Box stageBoxOf(std::string_view child) = 0;
    virtual void raiseToTop(std::string_view child) = 0;
    // The child follows the pointer, keeping its offset, and gets the release wherever that happens.
    virtual void startDrag(std::string_view child) = 0;
    virtual void stopDrag() = 0;

    // In stage coordinates.
    virtual Point pointer() const = 0;
    // Adds a segment with round ends to this clip's own drawing, which lies above its children.
    virtual void drawLine(Point from, Point to, double thickness, std::uint32_t rgb) = 0;
    virtual void repaintAtOnce() = 0;

    // Starts a new playback of `path` over whatever plays.
    virtual SoundHandle playSound(std::string_view path) = 0;
    virtual void stopSound(SoundHandle playback) = 0;
    // Ends every playback in every module. Videos play on.
    virtual void stopAllSounds() = 0;

    // Adds a loader as the topmost child at once, and loads the module into it in the background. Gives the loader's
    // id.
    virtual std::uint64_t addLoader(std::string_view module) = 0;

    // The fields of this instance, made on first use. A clip class has one State type.
    template <class State>
    State& state() {
        if (!fields.has_value()) fields.emplace<State>();
        return std::any_cast<State&>(fields);
    }
    // Null where the instance has no fields of that type.
    template <class State>
    const State* findState() const {
        return std::any_cast<State>(&fields);
    }

    void show(std::string_view child) { setVisible(child, true); }
    void hide(std::string_view child) { setVisible(child, false); }
    void onClick(std::string_view child, Handler handler) { on(PointerEvent::Click, child, std::move(handler)); }

private:
    std::any fields;
};
