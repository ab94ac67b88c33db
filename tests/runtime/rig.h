#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"

using Lines = std::vector<std::string>;

// A stage on layouts made in code, with no file behind it. Its root module is called "m".
class Rig : SoundPlayer, MovieSource, ModuleSource {
public:
    void start(Symbol layout) { stage.open("m", std::make_shared<const Symbol>(std::move(layout))); }
    void tick(int count = 1) {
        for (int done = 0; done < count; ++done) stage.tick();
    }
    void click(Point point) {
        stage.movePointer(point);
        stage.pressPointer();
        stage.releasePointer();
    }

    Clip& root() const { return *stage.root(); }
    Clip& clip(std::string_view name) const { return dynamic_cast<Clip&>(*root().child(name)); }
    // The events since the last call. What scripts and handlers say stands there as the bare word.
    Lines take() { return std::exchange(events, {}); }

    ClipClasses classes;
    std::map<std::string, Symbol> modules;
    Stage stage{{*this, *this, *this,
                 [this](std::string event) { events.push_back(event.starts_with("play ") ? event.substr(5) : event); }},
                classes};

private:
    SoundHandle play(std::string_view path) override { return {path == "missing" ? 0 : ++playbacks}; }
    void stop(SoundHandle) override {}
    void stopAll() override {}
    std::shared_ptr<Movie> open(std::string_view) override { return nullptr; }
    void request(std::string_view module, Arrival arrival) override { loads.emplace_back(module, std::move(arrival)); }
    void deliver() override {
        for (const auto& [module, arrival] : std::exchange(loads, {}))
            arrival(modules.contains(module) ? std::make_shared<const Symbol>(modules[module]) : nullptr);
    }

    Lines events;
    std::uint64_t playbacks = 0;
    std::vector<std::pair<std::string, Arrival>> loads;
};

// A script or a handler that leaves a word among the events.
struct Say {
    std::string_view word;

    bool operator==(const Say&) const = default;
    void operator()(Timeline& clip) const { clip.playSound(word); }
};

struct StopAt {
    int frame = 1;

    bool operator==(const StopAt&) const = default;
    void operator()(Timeline& clip) const { clip.stopAt(frame); }
};

inline Placement square(Box box = {0, 0, 100, 100}) {
    return place(Shape{.path = Path::rectangle(box), .fill = 0xFF0000FF});
}

// Gives a placement its instance name and its run of frames.
inline Placement named(std::string name, Placement placement, int first = 1, int last = Placement::toTheEnd) {
    placement.name = std::move(name);
    placement.first = first;
    placement.last = last;
    return placement;
}

inline Placement posed(Pose pose, Placement placement) {
    placement.motion.pose = pose;
    return placement;
}

inline Placement button(Placement art = square()) {
    return place(Symbol{.button = true, .children = {std::move(art)}});
}
