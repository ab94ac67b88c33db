#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module/layout.h"
#include "platform/timeline.h"
#include "runtime/mark_writer.h"

class Clip;
class Stage;

// One thing on the display, built from a Placement. A parent owns its children. An instance that leaves the display
// stays in memory, with its children, until the tick or pointer event that removed it has ended.
class Instance {
public:
    enum class Kind { Clip, Button, Loader, Video, Picture, Text, Shape };

    // Where an instance is built.
    struct Site {
        Stage& stage;
        Instance* parent = nullptr;
        std::shared_ptr<const Placement> placement;
    };

    // What makes an instance a target, with a hand cursor, without any clip code. Each part may be empty. Points are
    // in the instance's own coordinates.
    struct Control {
        std::function<void(Point)> press;
        std::function<void(Point)> drag;  // every move from the press to the release, wherever the pointer is
        std::function<void()> release;    // wherever the pointer is
        std::function<void()> click;
    };

    using Children = std::vector<std::unique_ptr<Instance>>;

    explicit Instance(Site site);
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    virtual Kind kind() const = 0;
    // Never used twice in one process.
    std::uint64_t id() const { return identity; }
    const std::string& name() const { return site.placement->name; }
    const Placement& placement() const { return *site.placement; }
    Stage& stage() const { return site.stage; }

    // The tree.

    Instance* parent() const { return site.parent; }
    // Bottom first.
    const Children& children() const { return owned; }
    // Null where there is none.
    Instance* child(std::string_view name) const;
    // The nearest clip above it, whose frames its placement goes by. Null for the root.
    Clip* holder() const { return holdingClip; }
    // Whether it is `ancestor` or lies inside it.
    bool within(const Instance& ancestor) const;
    // False once it, or an ancestor, has been removed.
    bool onDisplay() const { return !gone; }

    // Builds a child above all others. The clips in it enter their first frame.
    Instance& add(Placement placement);
    void remove(Instance& child);
    void raise(Instance& child);

    // Calls `visit` for this instance and all inside it, parents first. It may change only the children of the
    // instance that it is given.
    template <class Visit>
    void walk(const Visit& visit) {
        visit(*this);
        for (const auto& each : owned) each->walk(visit);
    }

    // Where it lies. All of this goes by whole frames and by the Up look, at rest.

    // Its own flag.
    bool visible() const { return shown; }
    void setVisible(bool visible) { shown = visible; }
    // Whether it is on the display and neither it nor an ancestor is hidden.
    bool showing() const;

    // In the parent's coordinates.
    Point position() const;
    // Overrules the position that layout gives it, from now on.
    void moveTo(Point position) { movedTo = position; }

    Matrix toStage() const;
    Point fromStage(Point point) const;
    // Round all that is visible inside it; without area, and at its origin, where there is nothing.
    Box stageBox() const;

    // The pointer.

    void setControl(Control control) { direct = std::move(control); }
    const std::optional<Control>& control() const { return direct; }
    // Adds nothing where an equal handler is there for that event.
    void addHandler(PointerEvent event, Handler handler);
    // Gives each handler the clip that holds this instance.
    void runHandlers(PointerEvent event);
    void useHandCursor() { handAskedFor = true; }

    bool isTarget() const { return kind() == Kind::Button || direct || !wirings.empty(); }
    bool hasHandCursor() const { return kind() == Kind::Button || direct || handAskedFor; }
    // The target, of this instance and those inside it, that takes the pointer at a stage point; or null.
    // `assumed` counts as a target even if it is none.
    Instance* targetAt(Point point, const Instance* assumed = nullptr);

    Look look() const;
    // Whether its placement is part of what its present look shows.
    bool shownInLook() const { return isShownIn(placement(), look()); }

    // Painting and time.

    // Adds its marks and those of its children, `fraction` of a tick after the last one.
    void paint(MarkWriter& marks, const Brush& parentBrush, Look parentLook, double fraction) const;
    // Whether it, leaving its children aside, can still change without input.
    virtual bool changing() const;
    // Called after every tick and pointer event, and before painting, to catch up with what moves by its own clock.
    virtual void refresh() {}
    // Called when it has become, or has ceased to be, the stage's full-screen instance; not when it leaves the display.
    virtual void fullScreenChanged() {}
    // Takes it, and all inside it, off the display for good.
    void leaveDisplay();

protected:
    // Its own art, apart from its children, in its own coordinates.
    virtual Box ownBounds() const { return {}; }
    virtual bool ownArtContains(Point point) const { return ownBounds().contains(point); }
    virtual void paintBelowChildren(MarkWriter&, const Brush&) const {}
    virtual void paintAboveChildren(MarkWriter&, const Brush&) const {}
    // Called once, when it leaves the display; its destructor follows later.
    virtual void leftDisplay() {}

    // Takes a child that was built with this instance for its parent, and puts it above all others.
    Instance& adopt(std::unique_ptr<Instance> child);
    // Makes its children those of `layout` that lie on `frame`, and likewise inside groups. Runs no script.
    // `layout` is the same at every call, and is part of this instance's placement.
    void placeChildren(const std::vector<Placement>& layout, int frame);
    // Lets the clips that placeChildren() built enter their first frame.
    void startChildren();
    virtual void start() { startChildren(); }

private:
    struct Wiring {
        PointerEvent event;
        Handler handler;
    };
    struct Search {
        Point point;
        const Instance* assumed = nullptr;
    };

    Instance& insert(std::unique_ptr<Instance> child, std::size_t atDepth);
    std::unique_ptr<Instance> extract(Instance& child);
    void placeGroup(int frame);
    Pose poseAt(double fraction) const;
    Matrix toParent() const { return poseAt(0).matrix(); }
    const Path* mask() const;
    bool solid() const;
    Box boxUnder(const Matrix& matrix) const;
    Instance* find(const Search& search, const Matrix& matrix, Instance* nearestTarget);
    Look lookWithin(Look parentLook) const;
    double age() const;

    Site site;
    const std::uint64_t identity;
    Clip* const holdingClip;
    const std::uint64_t builtOnTick;

    Children owned;                 // in order of depth
    std::vector<Instance*> placed;  // for each placement of its layout, the instance that it has now
    std::size_t depth = 0;          // the index of its placement, or higher than all of those once raised

    bool gone = false;
    bool shown;
    std::optional<Point> movedTo;

    std::vector<Wiring> wirings;
    std::optional<Control> direct;
    bool handAskedFor = false;
};

// The instance for whatever the site's placement holds. No clip in it has entered a frame yet.
std::unique_ptr<Instance> makeInstance(Instance::Site site);
