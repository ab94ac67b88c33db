/*
 * Checks that each clip class's outline holds what the class's code asks of its own clip. A
 * Recorder poses as the timeline: the frame scripts run on it, then the handlers they registered,
 * and it gathers the child names, labels, sound paths and highest frame number they mention. The
 * first test compares that with the outline, one way only, so an outline may hold more than the
 * code uses. The second looks up the classes that outlines name.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "catalogue/catalogue.h"
#include "player/slide_table.h"
#include "shell/screens.h"

namespace {

using testing::IsSubsetOf;
using Strings = std::set<std::string>;

// Runs a class's code and notes what it asks of its own layout. What it asks of other clips goes to `other`.
class Recorder final : public Timeline {
public:
    Strings names, labels, sounds;
    int highestFrame = 1;

    // root() dereferences `other`, so a recorder that runs code needs one. Without it, childClip()
    // and parentClip() return null.
    explicit Recorder(Timeline* other = nullptr) : other(other) {}

    // Scripts come first, since running them is what fills `handlers`. No event has to happen:
    // each kept handler is called as it stands.
    void runEverything(const ClipClass& clip) {
        for (const auto& [frame, script] : clip.scripts) script(*this);
        for (const Handler& handler : handlers) handler(*this);
    }

    void stop() override {}
    void play() override {}
    void playFrom(FrameRef frame) override { note(frame); }
    void stopAt(FrameRef frame) override { note(frame); }
    Timeline* childClip(std::string_view name) override {
        names.emplace(name);
        return other;
    }
    Timeline* parentClip() override { return other; }
    Timeline& root() override { return *other; }
    void setVisible(std::string_view child, bool) override { names.emplace(child); }
    void useHandCursor(std::string_view child) override { names.emplace(child); }
    // The event and the child are not kept with the handler, because runEverything() calls
    // handlers regardless of either.
    void on(PointerEvent event, std::string_view child, Handler handler) override {
        names.emplace(child);
        onStage(event, std::move(handler));
    }
    void onStage(PointerEvent, Handler handler) override { handlers.push_back(std::move(handler)); }
    // The name is noted by stageBoxOf().
    Point positionOf(std::string_view child) override { return stageBoxOf(child).centre(); }
    void moveChild(std::string_view child, Point) override { names.emplace(child); }
    // Everything overlaps, so every drop is a hit.
    Box stageBoxOf(std::string_view child) override {
        names.emplace(child);
        return stageArea;
    }
    void raiseToTop(std::string_view child) override { names.emplace(child); }
    void startDrag(std::string_view child) override { names.emplace(child); }
    void stopDrag() override {}
    Point pointer() const override { return {}; }
    void drawLine(Point, Point, double, std::uint32_t) override {}
    void repaintAtOnce() override {}
    SoundHandle playSound(std::string_view path) override {
        sounds.emplace(path);
        return {};
    }
    void stopSound(SoundHandle) override {}
    void stopAllSounds() override {}
    std::uint64_t addLoader(std::string_view) override { return 0; }

private:
    // A frame is given by number or by label. Numbers only raise the maximum: after frames 5 and
    // 3, highestFrame is 5. Labels are collected one by one, to be looked up in the outline.
    void note(FrameRef frame) {
        if (const int* number = std::get_if<int>(&frame))
            highestFrame = std::max(highestFrame, *number);
        else
            labels.emplace(std::get<std::string_view>(frame));
    }

    Timeline* other;
    std::vector<Handler> handlers;
};

// A target brings in up to three kinds of name: its own, that of what it drops on, and those of
// the clips it plays.
Strings namesIn(const Outline& outline) {
    Strings names;
    for (const Outline::Target& target : outline.targets) {
        names.insert({target.name, target.dropsOn});
        names.insert(target.plays.begin(), target.plays.end());
    }
    for (const Outline::Child& child : outline.children) names.insert(child.name);
    return names;
}

// The builder lays a clip out by its outline alone, so whatever the outline lacks is a dead click on the page.
TEST(Outline, HoldsAllThatTheCodeAsksFor) {
    for (const auto& [name, clip] : courseClasses().all()) {
        const auto& [module, className] = name;
        if (module == shellModule && className == mainTimeline) continue;  // laid out by its screens
        SCOPED_TRACE(module + " " + className);
        // What the code asks of its parent, root or children lands in `other` and is not compared,
        // since those names belong to the outlines of other clips.
        Recorder other, asked{&other};
        asked.runEverything(clip);

        Strings names = namesIn(clip.outline), labels, sounds;
        for (const auto& [label, frame] : clip.outline.labels) labels.insert(label);
        for (const Outline::Target& target : clip.outline.targets) sounds.insert(target.sound);
        // The main timeline of a module with a slide table may also ask for the three page
        // buttons, which are added here by name. The next handler runs here whatever page is
        // shown, so one label past the end is allowed too: with 12 slides, that of page 13.
        if (className == mainTimeline && findSlideTable(module)) {
            for (const HoverButton& button : {nxt_btn, pre_btn, reloadBtn}) names.emplace(button.name);
            // No child can click next on the last slide, where it is hidden.
            labels.insert(pageLabel(findSlideTable(module)->slideCount() + 1));
        }

        EXPECT_THAT(asked.names, IsSubsetOf(names));
        EXPECT_THAT(asked.labels, IsSubsetOf(labels));
        EXPECT_THAT(asked.sounds, IsSubsetOf(sounds));
        // highestFrame starts at 1, so an outline of no frames fails even when its code names no
        // frame.
        EXPECT_LE(asked.highestFrame, clip.outline.frames);
    }
}

// A class whose name is misspelt in another family's table would be placed without its code.
TEST(Outline, NamesOnlyClassesThatExist) {
    for (const auto& [name, clip] : courseClasses().all()) {
        const auto& [module, className] = name;
        // Pages and children are looked up in the clip's own module. A child without a class name
        // has no code to find and is passed over.
        std::vector<std::string> nested = clip.outline.pages;
        for (const Outline::Child& child : clip.outline.children)
            if (!child.className.empty()) nested.push_back(child.className);
        for (const std::string& each : nested) EXPECT_TRUE(courseClasses().find(module, each)) << module << " " << each;
        // A clip that has pages needs as many targets as pages. One without pages may have any
        // number of targets.
        if (!clip.outline.pages.empty()) {
            EXPECT_EQ(clip.outline.pages.size(), clip.outline.targets.size()) << module << " " << className;
        }
    }
}

}  // namespace
