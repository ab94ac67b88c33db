/*
 * Moves a clip from frame to frame and keeps its children and scripts in step. Ticks arrive
 * through advance() and jumps from code through jump(); both end in enter(), which places the
 * frame's children, starts them and runs this clip's own scripts last. A script may jump again
 * inside that call, so `entries` tells the outer call that a newer one has taken over. Methods
 * that name a child look it up first and, where there is none, report a fault and change nothing.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/loader.h"
#include "runtime/stage.h"

// `main` has to be bound before `code`, because module() reads the name through it. The placement
// must hold a Symbol, and a clip must lie above this one.
Clip::Clip(Site site)
    : Instance(std::move(site)),
      symbol(*placement().as<Symbol>()),
      main(holder()->main),
      code(symbol.className.empty() ? nullptr : stage().classes().find(module(), symbol.className)) {}

// `symbol` is a plain reference; the Placement made here shares ownership of `layout` and so keeps
// it alive as long as the clip.
Clip::Clip(Stage& stage, Instance* parent, std::string_view module, std::shared_ptr<const Symbol> layout)
    : Instance({stage, parent, std::make_shared<const Placement>(Placement{.content = layout})}),
      symbol(*layout),
      main(*this),
      moduleName(module),
      code(stage.classes().find(module, mainTimeline)) {}

void Clip::start() {
    // A parent starts all its children at each frame it enters; the count keeps those already
    // running from going back to frame 1.
    if (entries == 0) enter(1);
}

void Clip::advance() {
    // The remainder makes the timeline loop: with 10 frames, 9 leads to 10 and 10 leads to 1.
    if (advancing() && enteredOnTick != stage().ticks()) enter(current % symbol.frames + 1);
}

void Clip::jump(FrameRef target, bool thenPlay) {
    const std::optional<int> frame = resolve(target);
    if (!frame) return;
    // Set before the entry, so that a stop frame or a script on the target can overrule it. A
    // target that does not resolve has already returned, leaving the clip as it was.
    playsOn = thenPlay;
    enter(*frame);
}

std::optional<int> Clip::resolve(FrameRef target) const {
    if (const auto* label = std::get_if<std::string_view>(&target)) {
        const auto found = symbol.labels.find(std::string(*label));
        if (found != symbol.labels.end()) return found->second;
        fault("has no label " + std::string(*label));
        return {};
    }
    const int frame = std::get<int>(target);
    if (frame >= 1 && frame <= symbol.frames) return frame;
    fault("has no frame " + std::to_string(frame));
    return {};
}

void Clip::enter(int frame) {
    if (!onDisplay()) return;
    Limits& limits = stage().limits();
    // A refusal returns before `nestedEntries` is raised, so the decrement at the end stays paired
    // with the increment.
    if (!limits.allowEntry()) {
        stop();
        return fault("is caught in jumps without end");
    }
    ++limits.entries;
    ++limits.nestedEntries;

    const std::uint64_t thisEntry = ++entries;
    current = frame;
    enteredOnTick = stage().ticks();
    placeChildren(symbol.children, frame);
    startChildren();
    // A new child may have removed this clip, or moved it on to a frame that this one's script knows nothing of.
    if (onDisplay() && entries == thisEntry) runScripts(frame);

    --limits.nestedEntries;
}

void Clip::runScripts(int frame) {
    // Stops first, so that a script on the same frame can call play() and keep the clip moving.
    if (std::ranges::count(symbol.stops, frame) > 0) stop();
    if (!code) return;
    for (auto [script, end] = code->scripts.equal_range(frame); script != end; ++script) script->second(*this);
}

Instance* Clip::named(std::string_view name) const {
    Instance* const found = name.empty() ? nullptr : child(name);
    if (!found) fault("has no instance " + std::string(name));
    return found;
}

void Clip::fault(const std::string& what) const {
    const std::string& className = symbol.className.empty() ? name() : symbol.className;
    const std::string who = isMainTimeline() ? module() : className + " of " + module();
    stage().fault(who + " on frame " + std::to_string(current) + " " + what);
}

Timeline* Clip::childClip(std::string_view name) {
    Clip* const found = name.empty() ? nullptr : dynamic_cast<Clip*>(child(name));
    if (!found) fault("has no clip " + std::string(name));
    return found;
}

Timeline* Clip::parentClip() {
    if (!isMainTimeline()) return holder();
    fault("has no parent in its module");
    return nullptr;
}

void Clip::setVisible(std::string_view child, bool visible) {
    if (Instance* found = named(child)) found->setVisible(visible);
}

void Clip::useHandCursor(std::string_view child) {
    if (Instance* found = named(child)) found->useHandCursor();
}

void Clip::on(PointerEvent event, std::string_view child, Handler handler) {
    if (Instance* found = named(child)) found->addHandler(event, std::move(handler));
}

void Clip::onStage(PointerEvent event, Handler handler) {
    if (onDisplay()) stage().pointer().addStageHandler(*this, event, std::move(handler));
}

Point Clip::positionOf(std::string_view child) {
    const Instance* found = named(child);
    return found ? found->position() : Point{};
}

void Clip::moveChild(std::string_view child, Point position) {
    if (Instance* found = named(child)) found->moveTo(position);
}

Box Clip::stageBoxOf(std::string_view child) {
    const Instance* found = named(child);
    return found ? found->stageBox() : Box{};
}

void Clip::raiseToTop(std::string_view child) {
    if (Instance* found = named(child)) raise(*found);
}

void Clip::startDrag(std::string_view child) {
    if (Instance* found = named(child); found && onDisplay()) stage().pointer().startDrag(*found);
}

void Clip::stopDrag() {
    stage().pointer().stopDrag();
}

Point Clip::pointer() const {
    return stage().pointer().position();
}

void Clip::drawLine(Point from, Point to, double thickness, std::uint32_t rgb) {
    if (!drawing) drawing = std::make_shared<Drawing>();
    // The low byte is filled with FF: 0x112233 becomes 0x112233FF.
    drawing->segments.push_back({from, to, thickness, rgb << 8 | 0xFF});
    for (const Point end : {from, to}) drawing->bounds = drawing->bounds.united(Box::around(end, thickness, thickness));
}

void Clip::paintAboveChildren(MarkWriter& marks, const Brush& brush) const {
    if (drawing) marks.add(brush, Mark::Strokes{drawing, drawing->segments.size()});
}

SoundHandle Clip::playSound(std::string_view path) {
    return stage().playSound(path);
}

void Clip::stopSound(SoundHandle playback) {
    stage().stopSound(playback);
}

void Clip::stopAllSounds() {
    stage().stopAllSounds();
}

std::uint64_t Clip::addLoader(std::string_view module) {
    // Identities start at 1, so 0 can stand for no loader.
    return onDisplay() ? adopt(std::make_unique<Loader>(*this, module)).id() : 0;
}
