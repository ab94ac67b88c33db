/*
 * Owns the tree of instances and passes ticks, loads and pointer events into it. Each of these
 * entry points does its work and then calls settle(), which refreshes the tree, updates hover and
 * frees what was removed. Until then, removed instances wait in `retired`, so pointers to them
 * held by running code stay valid. A full-screen instance, while there is one, stands in for the
 * root in painting and hit tests.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <utility>

#include "runtime/clip.h"

namespace {

bool anyChanging(const Instance& instance) {
    return instance.changing() ||
           std::ranges::any_of(instance.children(), [](const auto& child) { return anyChanging(*child); });
}

}  // namespace

Stage::Stage(Services services, const ClipClasses& classes) : world(std::move(services)), code(classes) {}

Stage::~Stage() {
    // Retires the tree while the stage's members still exist, since leaving instances reach back
    // into it, as Loader::leftDisplay() does with the limits.
    clear();
}

void Stage::open(std::string_view module, std::shared_ptr<const Symbol> layout) {
    // Comes before the null check, so a module that cannot be read leaves an empty stage.
    clear();
    world.sounds.stopAll();
    if (!layout) return unreadable("module", module);
    top = std::make_unique<Clip>(*this, nullptr, module, std::move(layout));
    root()->start();
    settle();
}

void Stage::clear() {
    if (top) retire(std::move(top));
    retired.clear();
    playedFiles.clear();
}

Clip* Stage::root() const {
    // The cast holds because open() puts nothing but a Clip in `top`.
    return static_cast<Clip*>(top.get());
}

void Stage::tick() {
    ++tickCount;
    if (!top) return;
    // Gathered first and advanced afterwards, because advancing may change the very tree that
    // walk() is going through.
    std::vector<Clip*> clips;
    top->walk([&clips](Instance& each) {
        // Most instances are art, and asking the kind is cheaper than the cast.
        if (each.kind() != Instance::Kind::Clip && each.kind() != Instance::Kind::Button) return;
        if (Clip* clip = dynamic_cast<Clip*>(&each); clip && clip->advancing()) clips.push_back(clip);
    });
    for (Clip* clip : clips) clip->advance();
    settle();
}

void Stage::deliverLoads() {
    world.modules.deliver();
    settle();
}

void Stage::movePointer(Point to) {
    mouse.move(to);
    settle();
}

void Stage::pressPointer() {
    mouse.press();
    settle();
}

void Stage::releasePointer() {
    mouse.release();
    settle();
}

void Stage::pointerLeft() {
    mouse.leave();
    settle();
}

void Stage::escape() {
    setFullScreen(nullptr);
    settle();
}

// Ends a tick or an event. No script is running any more, so what has been removed can go.
void Stage::settle() {
    // Must come before retired.clear(), or `covering` could point to a freed instance.
    if (covering && !covering->showing()) setFullScreen(nullptr);
    refresh();
    // Follows the refresh so that the hit test sees the present state. Its roll-over handlers may
    // remove instances too, so freeing comes after it.
    mouse.follow();
    retired.clear();
    allowance.entries = 0;
}

void Stage::refresh() {
    if (top) top->walk([](Instance& each) { each.refresh(); });
}

Marks Stage::marks(double fraction) {
    // Handlers run by follow() come after the refresh in settle(), so their changes are picked up
    // here.
    refresh();
    MarkWriter writer;
    if (const Instance* shown = covering ? covering : top.get()) shown->paint(writer, {}, Look::Up, fraction);
    return writer.take();
}

bool Stage::changing() const {
    return top && anyChanging(*top);
}

Instance* Stage::targetAt(Point point, const Instance* assumed) const {
    // Art that reaches beyond the stage's area takes no pointer there.
    if (!top || !stageArea.contains(point)) return nullptr;
    return (covering ? covering : top.get())->targetAt(point, assumed);
}

void Stage::report(std::string event) const {
    if (world.report) world.report(std::move(event));
}

void Stage::unreadable(std::string_view kind, std::string_view name) const {
    fault(std::string(kind) + " " + std::string(name) + " is missing or unreadable");
}

SoundHandle Stage::playSound(std::string_view path) {
    const std::string file(path);
    report("play " + file);
    const SoundHandle playback = world.sounds.play(path);
    if (playback.id == 0) {
        unreadable("sound", file);
    } else if (world.report) {
        // File names are kept only for the report of a later stop, so without a listener nothing
        // is stored.
        playedFiles[playback.id] = file;
    }
    return playback;
}

void Stage::stopSound(SoundHandle playback) {
    if (playback.id == 0) return;
    // Extracting the entry means that a second stop of the same handle reports nothing, though it
    // still reaches the player.
    if (const auto played = playedFiles.extract(playback.id)) report("stop " + played.mapped());
    world.sounds.stop(playback);
}

void Stage::stopAllSounds() {
    report("stopAllSounds");
    world.sounds.stopAll();
}

void Stage::setFullScreen(Instance* instance) {
    if (instance == covering) return;
    // Switched before anyone is told, so both instances see the new state in fullScreenChanged().
    // One that has left the display is not told.
    Instance* const before = std::exchange(covering, instance);
    for (Instance* changed : {before, instance})
        if (changed && changed->onDisplay()) changed->fullScreenChanged();
}

void Stage::retire(std::unique_ptr<Instance> instance) {
    instance->leaveDisplay();
    retired.push_back(std::move(instance));
}
