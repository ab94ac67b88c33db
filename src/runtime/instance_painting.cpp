// How an instance looks at one moment.

#include "runtime/instance.h"
#include "runtime/stage.h"

Look Instance::look() const {
    return lookWithin(parent() ? parent()->look() : Look::Up);
}

// A rider takes its look from the sibling it rides on: Gone while that is hidden, and its over or
// down look while the pointer has one for it. Failing that, the parent's look passes down.
Look Instance::lookWithin(Look parentLook) const {
    const std::string& ridesOn = placement().ridesOn;
    const Instance* carrier = parent() && !ridesOn.empty() ? parent()->child(ridesOn) : nullptr;
    if (carrier && !carrier->visible()) return Look::Gone;
    return stage().pointer().lookOf(carrier ? *carrier : *this).value_or(parentLook);
}

double Instance::age() const {
    return static_cast<double>(stage().ticks() - builtOnTick);
}

bool Instance::changing() const {
    return isArriving(placement(), age());
}

void Instance::paint(MarkWriter& marks, const Brush& parentBrush, Look parentLook, double fraction) const {
    if (!shown) return;
    const Look ownLook = lookWithin(parentLook);
    const auto paintInside = [&](const Brush& brush) {
        paintBelowChildren(marks, brush);
        // Handing ownLook down spares each child the climb through its parents that look() makes.
        for (const auto& each : owned) each->paint(marks, brush, ownLook, fraction);
        paintAboveChildren(marks, brush);
    };
    // With a fresh brush and no call to place(), the full-screen instance's own pose, fade and
    // mask do not apply.
    if (stage().fullScreen() == this) return paintInside({.owner = id()});
    marks.place({placement(), id(), poseAt(fraction), ownLook, age() + fraction}, parentBrush, paintInside);
}
