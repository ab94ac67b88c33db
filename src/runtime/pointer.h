#pragma once

#include <optional>
#include <vector>

#include "runtime/instance.h"

// The mouse on a stage: what it is over, what it has pressed and what it drags. It only observes those instances.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage(stage) {}

    void move(Point to);
    void press();
    void release();
    void leave() { present = false; }
    // Brings hover up to date with what now lies under the pointer.
    void follow();

    // In stage coordinates.
    Point position() const { return at; }
    bool showsHand() const { return hovered && hovered->hasHandCursor(); }
    // Empty unless the pointer is over that target, or drags it.
    std::optional<Look> lookOf(const Instance& target) const;

    // Adds nothing where the clip has an equal handler for that event.
    void addStageHandler(Clip& owner, PointerEvent event, Handler handler);
    // Takes the place of any drag that is under way.
    void startDrag(Instance& item);
    void stopDrag() { dragged = nullptr; }
    // Ends all that the pointer has to do with an instance, without any event.
    void forget(const Instance& instance);

private:
    struct StageWiring {
        Clip* owner = nullptr;
        PointerEvent event;
        Handler handler;

        bool operator==(const StageWiring&) const = default;
    };

    Instance* targetUnder() const;
    void runStageHandlers(PointerEvent event);

    Stage& stage;
    Point at;
    bool present = false;
    Instance* hovered = nullptr;
    Instance* pressed = nullptr;
    Instance* dragged = nullptr;
    Point grip;  // from the pointer to the dragged item, in the coordinates of the item's parent
    std::vector<StageWiring> stageWirings;
};
