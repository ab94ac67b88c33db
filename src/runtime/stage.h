#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip_classes.h"
#include "runtime/instance.h"
#include "runtime/limits.h"
#include "runtime/marks.h"
#include "runtime/pointer.h"
#include "runtime/services.h"

enum class Cursor { Arrow, Hand };

// The display: a root module and all that it has built and loaded. It knows no clock; whoever owns it calls tick()
// framesPerSecond times a second, and paints marks() after every input. All points are in stage coordinates.
class Stage {
public:
    // The services and the classes outlive the stage.
    Stage(Services services, const ClipClasses& classes);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // Throws away what is on the stage, silences it and enters frame 1 of `layout`, the main timeline of `module`.
    // A null layout is a fault and leaves the stage empty.
    void open(std::string_view module, std::shared_ptr<const Symbol> layout);
    // Advances every running timeline by one frame, parents first.
    void tick();
    // Shows the modules that have been loaded since the last call.
    void deliverLoads();

    void movePointer(Point to);
    void pressPointer();
    void releasePointer();
    // The pointer has left the window. A press or a drag goes on.
    void pointerLeft();
    // The Esc key.
    void escape();

    Cursor cursor() const { return mouse.showsHand() ? Cursor::Hand : Cursor::Arrow; }
    // What is to be seen `fraction` (0 to 1) of a tick after the last one.
    Marks marks(double fraction = 0);
    // False at rest: neither ticks nor painting are needed until there is input, or a load ends.
    bool changing() const;

    // Null while the stage is empty.
    Clip* root() const;
    // The target that a press there would reach, or null. `assumed` counts as a target even if it is none.
    Instance* targetAt(Point point, const Instance* assumed = nullptr) const;

    // What follows is for instances.

    const Services& services() const { return world; }
    const ClipClasses& classes() const { return code; }
    Pointer& pointer() { return mouse; }
    Limits& limits() { return allowance; }
    // How many ticks have begun.
    std::uint64_t ticks() const { return tickCount; }

    // Tells the probe of something that happened, or of something that the child is not told about.
    void report(std::string event) const;
    void fault(const std::string& what) const { report("fault " + what); }
    // `kind` is "module", "sound" or "video".
    void unreadable(std::string_view kind, std::string_view name) const;

    SoundHandle playSound(std::string_view path);
    void stopSound(SoundHandle playback);
    void stopAllSounds();

    // The full-screen instance has the stage's coordinates for its own and covers the stage: nothing else is painted,
    // or gets pointer events, until Esc, its removal or hiding, or a call with null.
    void setFullScreen(Instance* instance);
    Instance* fullScreen() const { return covering; }

    // Takes an instance off the display, and keeps it in memory for the scripts and handlers that are still running.
    void retire(std::unique_ptr<Instance> instance);

private:
    void clear();
    void settle();
    void refresh();

    Services world;
    const ClipClasses& code;
    Pointer mouse{*this};
    Limits allowance;
    std::uint64_t tickCount = 0;
    std::map<std::uint64_t, std::string> playedFiles;  // by handle; kept only where there is somebody to report to
    Instance* covering = nullptr;
    std::unique_ptr<Instance> top;
    std::vector<std::unique_ptr<Instance>> retired;
};
