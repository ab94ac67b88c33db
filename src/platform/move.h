#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/timeline.h"

// One jump of a Timeline to a fixed frame. It serves as a handler and as a FrameScript alike.
struct Move {
    enum class Kind { PlayFrom, StopAt };
    enum class Whom { Itself, Parent, MainTimeline };
    using Target = std::variant<int, std::string>;  // a frame number or a label

    Kind kind = Kind::PlayFrom;
    Target target;
    Whom whom = Whom::Itself;

    bool operator==(const Move&) const = default;

    Move ofParent() const { return {kind, target, Whom::Parent}; }
    Move ofMainTimeline() const { return {kind, target, Whom::MainTimeline}; }
    // Null for a move by frame number.
    const std::string* label() const { return std::get_if<std::string>(&target); }

    void operator()(Timeline& clip) const {
        Timeline* moved = whom == Whom::Parent ? clip.parentClip() : whom == Whom::MainTimeline ? &clip.root() : &clip;
        if (!moved) return;
        const FrameRef frame = label() ? FrameRef{*label()} : FrameRef{std::get<int>(target)};
        if (kind == Kind::PlayFrom)
            moved->playFrom(frame);
        else
            moved->stopAt(frame);
    }
};

inline Move playFrom(Move::Target target) {
    return {Move::Kind::PlayFrom, std::move(target)};
}

inline Move stopAt(Move::Target target) {
    return {Move::Kind::StopAt, std::move(target)};
}
