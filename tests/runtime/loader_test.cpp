/*
 * Tests what happens between a loader's request for a module and its arrival. A script on frame 1
 * of the "loader" clip asks for the module, Rig queues the request, and deliverLoads hands over
 * the layout or null. Until that call the events show only the request.
 */
#include "rig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

void defineLoader(Rig& rig, std::string_view module, std::string loads) {
    rig.classes.define(module, "loader").onFrame(1, [loads](Timeline& clip) { clip.addLoader(loads); });
}

// The loader lives on frame 1 alone, so a jump to frame 2 removes it and a jump back builds a new
// one that asks again.
Symbol withLoader() {
    return {.frames = 2, .stops = {1}, .children = {named("loader", place(Symbol{.className = "loader"}), 1, 1)}};
}

}  // namespace

TEST(Loader, ALoadedModuleHasItsOwnClassesAndItsOwnRoot) {
    Rig rig;
    defineLoader(rig, "m", "lesson");
    rig.classes.define("lesson", "").onFrame(3, Say{"lesson 3"});
    // This class shares its name with the one in "m". Its root is the lesson's own, so the lesson
    // goes to frame 3 while the outer root stays on 1.
    rig.classes.define("lesson", "loader").onFrame(1, [](Timeline& clip) { clip.root().stopAt(3); });
    rig.modules["lesson"] = withLoader();
    rig.modules["lesson"].frames = 3;
    rig.start(withLoader());
    EXPECT_EQ(rig.take(), Lines{"load lesson"});
    rig.stage.deliverLoads();
    EXPECT_EQ(rig.take(), Lines{"lesson 3"});
    EXPECT_EQ(rig.root().frame(), 1);
}

TEST(Loader, ALoadWhoseClipHasGoneIsDropped) {
    Rig rig;
    defineLoader(rig, "m", "lesson");
    rig.classes.define("lesson", "").onFrame(1, Say{"arrived"});
    rig.modules["lesson"] = {};
    rig.start(withLoader());
    // Both requests are still queued at delivery, but the first one's clip is gone, so "arrived"
    // is said once.
    rig.root().stopAt(2);
    rig.root().stopAt(1);
    rig.stage.deliverLoads();
    EXPECT_EQ(rig.take(), (Lines{"load lesson", "load lesson", "arrived"}));
}

TEST(Loader, AMissingModuleIsAFault) {
    Rig rig;
    defineLoader(rig, "m", "lesson");
    rig.start(withLoader());
    rig.stage.deliverLoads();
    EXPECT_THAT(rig.take(), ElementsAre("load lesson", StartsWith("fault module lesson")));
}

TEST(Loader, ModulesThatLoadEachOtherComeToAnEnd) {
    Rig rig;
    defineLoader(rig, "m", "other");
    defineLoader(rig, "other", "m");
    rig.modules = {{"m", withLoader()}, {"other", withLoader()}};
    rig.start(withLoader());
    rig.stage.deliverLoads();
    EXPECT_THAT(rig.take(), Contains(StartsWith("fault module m")));
    rig.stage.deliverLoads();
    EXPECT_EQ(rig.take(), Lines{});
}
