#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/outline.h"
#include "platform/timeline.h"

using FrameScript = std::function<void(Timeline&)>;

// The behaviour that an instance of one class gets when it is built.
struct ClipClass {
    // Scripts of one frame run in the order in which they were added.
    std::multimap<int, FrameScript> scripts;
    Outline outline;

    ClipClass& onFrame(int frame, FrameScript script) {
        scripts.emplace(frame, std::move(script));
        outline.frames = std::max(outline.frames, frame);
        return *this;
    }
    ClipClass& stopOn(int frame) { return onFrame(frame, &Timeline::stop); }
    ClipClass& stopAllSoundsOn(int frame) { return onFrame(frame, &Timeline::stopAllSounds); }
};

// The class name of a module's main timeline.
inline constexpr std::string_view mainTimeline = "";

// Every clip class, known by its module and its name together.
class ClipClasses {
public:
    using Name = std::pair<std::string, std::string>;  // module, class

    // The class, made if it is new.
    ClipClass& define(std::string_view module, std::string_view className) { return classes[Name{module, className}]; }

    // Null for a class without code.
    const ClipClass* find(std::string_view module, std::string_view className) const {
        const auto found = classes.find(Name{module, className});
        return found == classes.end() ? nullptr : &found->second;
    }

    const std::map<Name, ClipClass>& all() const { return classes; }

private:
    std::map<Name, ClipClass> classes;
};
