/*
 * Asks for a module's layout on construction and, when it arrives, adopts a Clip built from it and
 * starts it. Modules that would load themselves are refused.
 */
#include "runtime/loader.h"

#include "runtime/clip.h"
#include "runtime/stage.h"

Loader::Loader(Clip& parent, std::string_view name)
    : Instance({parent.stage(), &parent, std::make_shared<const Placement>()}), module(name) {
    // Counts itself before the check below, so with a limit of 32 the 33rd is refused.
    ++stage().limits().loaders;
    stage().report("load " + module);
    if (liesInsideItsModule() || !stage().limits().allowLoad()) {
        stage().fault("module " + module + " is one of loads without end");
        return;
    }
    stage().services().modules.request(module, [weak = std::weak_ptr(address)](std::shared_ptr<const Symbol> layout) {
        if (const auto loader = weak.lock()) (*loader)->arrive(std::move(layout));
    });
}

void Loader::leftDisplay() {
    --stage().limits().loaders;
    // Expires the weak pointer in the request's callback, so a layout that arrives later is
    // dropped.
    address.reset();
}

bool Loader::liesInsideItsModule() const {
    for (const Clip* clip = holder(); clip; clip = clip->holder())
        if (clip->module() == module) return true;
    return false;
}

void Loader::arrive(std::shared_ptr<const Symbol> layout) {
    if (!layout) return stage().unreadable("module", module);
    adopt(std::make_unique<Clip>(stage(), this, module, std::move(layout)));
    startChildren();
}
