/*
 * Keeps the tree of what is on the display. `owned` holds the children sorted by depth, while
 * `placed` remembers which of them belongs to each layout entry, so that placeChildren() can
 * compare a frame with what is there and build or remove only the difference. Building runs no
 * clip script; startChildren() does that once the whole frame is in place.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace {

std::uint64_t newIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Clip* holderBelow(Instance* parent) {
    if (!parent) return nullptr;
    Clip* const clip = dynamic_cast<Clip*>(parent);
    return clip ? clip : parent->holder();
}

}  // namespace

Instance::Instance(Site where)
    : site(std::move(where)),
      identity(newIdentity()),
      holdingClip(holderBelow(site.parent)),
      builtOnTick(site.stage.ticks()),
      shown(site.placement->visible) {}

Instance* Instance::child(std::string_view name) const {
    const auto found = std::ranges::find(owned, name, &Instance::name);
    return found == owned.end() ? nullptr : found->get();
}

bool Instance::within(const Instance& ancestor) const {
    return this == &ancestor || (parent() && parent()->within(ancestor));
}

bool Instance::showing() const {
    return !gone && shown && (!parent() || parent()->showing());
}

Instance& Instance::add(Placement placement) {
    Instance& added = adopt(makeInstance({stage(), this, std::make_shared<const Placement>(std::move(placement))}));
    added.placeGroup(1);
    added.start();
    return added;
}

void Instance::remove(Instance& child) {
    // The slot is emptied before the child leaves, or the next placeChildren() would take it for
    // still present.
    std::ranges::replace(placed, &child, nullptr);
    stage().retire(extract(child));
}

void Instance::raise(Instance& child) {
    // Its slot in `placed` stays filled, so later frames do not build it again and still remove it
    // when its placement ends.
    adopt(extract(child));
}

Instance& Instance::adopt(std::unique_ptr<Instance> child) {
    // Depths below placed.size() are kept for the layout. With 5 placements and nothing raised
    // yet, the first child put on top gets 5 and the next one 6.
    return insert(std::move(child), std::max(placed.size(), owned.empty() ? 0 : owned.back()->depth + 1));
}

Instance& Instance::insert(std::unique_ptr<Instance> child, std::size_t atDepth) {
    child->depth = atDepth;
    const auto above = std::ranges::upper_bound(owned, atDepth, {}, &Instance::depth);
    return **owned.insert(above, std::move(child));
}

std::unique_ptr<Instance> Instance::extract(Instance& child) {
    const auto found = std::ranges::find(owned, &child, &std::unique_ptr<Instance>::get);
    assert(found != owned.end());
    std::unique_ptr<Instance> taken = std::move(*found);
    owned.erase(found);
    return taken;
}

void Instance::placeChildren(const std::vector<Placement>& layout, int frame) {
    placed.resize(layout.size());
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const Placement& each = layout[index];
        const bool onFrame = frame >= each.first && frame <= each.last;
        if (placed[index] && !onFrame) remove(*placed[index]);
        if (!onFrame) continue;
        // The shared pointer points at `each` but shares ownership of the whole placement, so
        // nothing is copied and the layout stays alive.
        if (!placed[index]) placed[index] = &insert(makeInstance({stage(), this, {site.placement, &each}}), index);
        // A group has no frames of its own; what lies in it goes by the frame of the clip around
        // it.
        placed[index]->placeGroup(frame);
    }
}

void Instance::placeGroup(int frame) {
    if (const Group* group = placement().group()) placeChildren(group->children, frame);
}

void Instance::startChildren() {
    // A child's script may move this timeline, and so change the children.
    std::vector<Instance*> present(owned.size());
    std::ranges::transform(owned, present.begin(), &std::unique_ptr<Instance>::get);
    for (Instance* each : present)
        if (each->onDisplay()) each->start();
}

void Instance::leaveDisplay() {
    walk([](Instance& each) {
        each.gone = true;
        each.stage().pointer().forget(each);
        if (each.stage().fullScreen() == &each) each.stage().setFullScreen(nullptr);
        each.leftDisplay();
    });
}

void Instance::addHandler(PointerEvent event, Handler handler) {
    // A frame script that runs again wires an equal handler again; without this test one click
    // would then run it twice.
    const auto same = [&](const Wiring& wiring) { return wiring.event == event && wiring.handler == handler; };
    if (std::ranges::none_of(wirings, same)) wirings.push_back({event, std::move(handler)});
}

void Instance::runHandlers(PointerEvent event) {
    // A copy, because a handler may run a wiring frame.
    for (const Wiring& wiring : std::vector(wirings))
        if (wiring.event == event) wiring.handler(*holder());
}
