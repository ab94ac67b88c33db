#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clip_classes.h"
#include "runtime/instance.h"

// An instance of a Symbol: a Timeline, with the code of its class.
class Clip final : public Instance, public Timeline {
public:
    // A clip inside a module.
    explicit Clip(Site site);
    // The main timeline of `module`. `parent` is its loader, or null for the stage's root.
    Clip(Stage& stage, Instance* parent, std::string_view module, std::shared_ptr<const Symbol> layout);

    Kind kind() const override { return symbol.button ? Kind::Button : Kind::Clip; }
    const Symbol& layout() const { return symbol; }
    // Null for a clip without code.
    const ClipClass* clipClass() const { return code; }
    bool isMainTimeline() const { return &main == this; }
    // The module that it belongs to.
    const std::string& module() const { return main.moduleName; }

    int frame() const { return current; }
    bool running() const { return playsOn; }
    // Whether ticks move it. A timeline of one frame does not enter it again by playing on.
    bool advancing() const { return playsOn && symbol.frames > 1; }
    double paintedFrame(double fraction) const { return advancing() ? current + fraction : current; }
    bool changing() const override { return advancing() || Instance::changing(); }

    // Enters frame 1, unless it has entered a frame before.
    void start() override;
    // Its step in a tick. It takes none in the tick in which it was built or moved.
    void advance();

    void stop() override { playsOn = false; }
    void play() override { playsOn = true; }
    void playFrom(FrameRef frame) override { jump(frame, true); }
    void stopAt(FrameRef frame) override { jump(frame, false); }

    Timeline* childClip(std::string_view name) override;
    Timeline* parentClip() override;
    Timeline& root() override { return main; }

    using Instance::setVisible;
    using Instance::useHandCursor;
    void setVisible(std::string_view child, bool visible) override;
    void useHandCursor(std::string_view child) override;
    void on(PointerEvent event, std::string_view child, Handler handler) override;
    void onStage(PointerEvent event, Handler handler) override;

    Point positionOf(std::string_view child) override;
    void moveChild(std::string_view child, Point position) override;
    Box stageBoxOf(std::string_view child) override;
    void raiseToTop(std::string_view child) override;
    void startDrag(std::string_view child) override;
    void stopDrag() override;

    Point pointer() const override;
    void drawLine(Point from, Point to, double thickness, std::uint32_t rgb) override;
    // The stage is painted after every pointer event in any case.
    void repaintAtOnce() override {}

    SoundHandle playSound(std::string_view path) override;
    void stopSound(SoundHandle playback) override;
    void stopAllSounds() override;

    std::uint64_t addLoader(std::string_view module) override;

private:
    Box ownBounds() const override { return drawing ? drawing->bounds : Box{}; }
    bool ownArtContains(Point) const override { return false; }
    void paintAboveChildren(MarkWriter& marks, const Brush& brush) const override;

    void jump(FrameRef target, bool thenPlay);
    std::optional<int> resolve(FrameRef target) const;
    void enter(int frame);
    void runScripts(int frame);
    // Null, and a fault, where there is no such child.
    Instance* named(std::string_view name) const;
    void fault(const std::string& what) const;

    const Symbol& symbol;
    Clip& main;
    const std::string moduleName;  // of a main timeline
    const ClipClass* const code;

    int current = 1;
    bool playsOn = true;
    std::uint64_t entries = 0;
    std::uint64_t enteredOnTick = 0;
    std::shared_ptr<Drawing> drawing;
};
