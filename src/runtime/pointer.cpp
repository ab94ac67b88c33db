#include "runtime/pointer.h"

#include <algorithm>
#include <utility>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace {

// Calls one part of a target's Control, where it has that part and is still there.
template <class Part, class... Points>
void operate(Instance* target, Part Instance::Control::*part, Points... onStage) {
    if (!target || !target->onDisplay() || !target->control()) return;
    // A copy, because it may give its instance another Control.
    if (const Part call = *target->control().*part) call(target->fromStage(onStage)...);
}

}  // namespace

void Pointer::move(Point to) {
    at = to;
    present = true;
    if (dragged) dragged->moveTo(dragged->parent()->fromStage(at) + grip);
    operate(pressed, &Instance::Control::drag, at);
    follow();
    if (hovered) hovered->runHandlers(PointerEvent::Move);
    runStageHandlers(PointerEvent::Move);
}

void Pointer::press() {
    operate(std::exchange(pressed, nullptr), &Instance::Control::release);  // of a press whose release was lost
    pressed = hovered;
    operate(pressed, &Instance::Control::press, at);
    if (pressed) pressed->runHandlers(PointerEvent::Down);
    runStageHandlers(PointerEvent::Down);
}

void Pointer::release() {
    Instance* const held = std::exchange(pressed, nullptr);
    Instance* const clicked = held == hovered ? held : nullptr;
    operate(held, &Instance::Control::release);
    if (hovered) hovered->runHandlers(PointerEvent::Up);
    runStageHandlers(PointerEvent::Up);

    if (clicked && clicked->showing()) {
        operate(clicked, &Instance::Control::click);
        clicked->runHandlers(PointerEvent::Click);
    }
    runStageHandlers(PointerEvent::Click);
}

void Pointer::follow() {
    // A roll-over or a roll-out may itself change what lies under the pointer, and could do so for ever.
    constexpr int mostSteps = 8;
    for (int step = 0; step < mostSteps; ++step) {
        Instance* const target = targetUnder();
        if (target == hovered) return;
        // One that has just been hidden is rolled out too, or it would come back in its over look.
        if (Instance* const left = std::exchange(hovered, nullptr)) {
            left->runHandlers(PointerEvent::RollOut);
        } else {
            hovered = target;
            target->runHandlers(PointerEvent::RollOver);
        }
    }
}

Instance* Pointer::targetUnder() const {
    if (dragged) return dragged;
    return present ? stage.targetAt(at) : nullptr;
}

std::optional<Look> Pointer::lookOf(const Instance& target) const {
    if (&target == dragged) return Look::Down;
    if (&target != hovered) return {};
    return &target == pressed ? Look::Down : Look::Over;
}

void Pointer::addStageHandler(Clip& owner, PointerEvent event, Handler handler) {
    StageWiring wiring{&owner, event, std::move(handler)};
    if (std::ranges::count(stageWirings, wiring) == 0) stageWirings.push_back(std::move(wiring));
}

void Pointer::runStageHandlers(PointerEvent event) {
    if (stage.fullScreen()) return;
    // A copy, because a handler may add handlers or remove their clips.
    for (const StageWiring& wiring : std::vector(stageWirings))
        if (wiring.event == event && wiring.owner->onDisplay()) wiring.handler(*wiring.owner);
}

void Pointer::startDrag(Instance& item) {
    dragged = &item;
    grip = item.position() - item.parent()->fromStage(at);
}

void Pointer::forget(const Instance& instance) {
    for (Instance** observed : {&hovered, &pressed, &dragged})
        if (*observed == &instance) *observed = nullptr;
    std::erase_if(stageWirings, [&](const StageWiring& wiring) { return wiring.owner == &instance; });
}
