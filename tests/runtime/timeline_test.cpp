/*
 * Tests how a clip moves through its frames and how its children come and go with them. Scripts
 * are defined for a module and class before start, since frame 1 already runs there. After that,
 * tick advances the clips and scripts or tests make them jump. The words and faults in Rig's
 * events show which frames were entered and in what order. Some scripts change the very tree they
 * run in, and these must neither break the tick nor go on for ever.
 */
#include "rig.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Timeline, NewChildrenRunFirstAndRestForTheTickThatBuiltThem) {
    Rig rig;
    rig.classes.define("m", "").onFrame(2, Say{"parent 2"});
    rig.classes.define("m", "kid").onFrame(1, Say{"kid 1"}).onFrame(2, Say{"kid 2"});
    // The kid first appears on the parent's frame 2. It runs its frame 1 before the parent's
    // script and waits until the next tick for its own frame 2.
    const Placement kid = place(Symbol{.className = "kid", .frames = 5});
    rig.start({.frames = 9, .children = {grouped({named("", kid, 2)})}});
    rig.tick();
    EXPECT_EQ(rig.take(), (Lines{"kid 1", "parent 2"}));
    rig.tick();
    EXPECT_EQ(rig.take(), Lines{"kid 2"});
}

TEST(Timeline, WhereItStandsTwoTicksAfterAJump) {
    // Two ticks after playFrom(4) give 6 with nothing said, since frames 2 and 3 were never
    // entered. From 8, the last frame, the first tick leads to 1, whose script runs and whose stop
    // then holds. A failed jump leaves the clip stopped on 1.
    const struct {
        std::string why;
        FrameScript jump;
        int frame;
        Lines said;
    } cases[] = {
        {"frames jumped over run nothing", [](Timeline& clip) { clip.playFrom(4); }, 6, {}},
        {"the target's stop wins", [](Timeline& clip) { clip.playFrom("three"); }, 3, {"3"}},
        {"so does a stop of layout", [](Timeline& clip) { clip.playFrom(7); }, 7, {}},
        {"stopAt holds", StopAt{4}, 4, {}},
        {"the frame that it shows runs again", StopAt{1}, 1, {"1"}},
        {"the end leads to frame 1", [](Timeline& clip) { clip.playFrom(8); }, 1, {"1"}},
        {"a missing label is skipped",
         [](Timeline& clip) { clip.playFrom("x"); },
         1,
         {"fault m on frame 1 has no label x"}},
        {"a missing frame is skipped",
         [](Timeline& clip) { clip.playFrom(9); },
         1,
         {"fault m on frame 1 has no frame 9"}},
    };
    for (const auto& [why, jump, frame, said] : cases) {
        Rig rig;
        rig.classes.define("m", "").onFrame(1, Say{"1"}).stopOn(1).onFrame(3, Say{"3"}).stopOn(3);
        rig.start({.frames = 8, .labels = {{"three", 3}}, .stops = {7}});
        // Drops the "1" said at the start, so a "1" found later comes from entering the frame
        // again.
        rig.take();
        jump(rig.root());
        rig.tick(2);
        EXPECT_EQ(rig.root().frame(), frame) << why;
        EXPECT_EQ(rig.take(), said) << why;
    }
}

TEST(Timeline, OneFrameIsEnteredOnceAndIsAtRest) {
    Rig rig;
    rig.classes.define("m", "").onFrame(1, Say{"1"});
    rig.start({});
    // The clip still counts as running, but going from its only frame to itself is no new entry
    // and needs no repaint.
    rig.tick(3);
    EXPECT_EQ(rig.take(), Lines{"1"});
    EXPECT_TRUE(rig.root().running());
    EXPECT_FALSE(rig.stage.changing());
}

TEST(Timeline, AClipMovedDuringATickDoesNotAdvanceInIt) {
    Rig rig;
    rig.classes.define("m", "").onFrame(2, [](Timeline& clip) { clip.childClip("kid")->playFrom(5); });
    rig.start({.frames = 9, .children = {named("kid", place(Symbol{.frames = 9}))}});
    rig.tick();
    // One more step in the same tick would give 6.
    EXPECT_EQ(rig.clip("kid").frame(), 5);
}

TEST(Timeline, AnInstanceLivesForItsRunOfFramesAndReturnsAtItsDepth) {
    Rig rig;
    rig.start({.frames = 3, .children = {named("raised", square()), named("a", square(), 1, 2), named("b", square())}});
    // The id tells one instance from another of the same name. It must hold from frame 1 to 2.
    const auto first = rig.root().child("a")->id();
    rig.root().hide("a");
    rig.root().raiseToTop("raised");
    rig.tick();
    EXPECT_EQ(rig.root().child("a")->id(), first);
    // These ticks pass frame 3, where "a" is absent, and return to 1. The new instance has a new
    // id, is visible although the old one was hidden, and goes below "b", while "raised" keeps the
    // top.
    rig.tick(2);
    EXPECT_NE(rig.root().child("a")->id(), first);
    EXPECT_TRUE(rig.root().child("a")->visible());
    Lines order;
    for (const auto& child : rig.root().children()) order.push_back(child->name());
    EXPECT_EQ(order, (Lines{"a", "b", "raised"}));
}

TEST(Timeline, AScriptThatRemovesItsAncestorRunsToItsEnd) {
    Rig rig;
    rig.classes.define("m", "").stopOn(1);
    rig.classes.define("m", "kid").onFrame(2, [](Timeline& clip) {
        // This removes the clip that holds both kids, the running one included. The calls after it
        // must do nothing and report no fault, except the sound, which still plays. The second kid
        // is removed before its turn, so "end" comes once.
        clip.root().stopAt(2);
        clip.parentClip()->hide("kid");
        clip.playFrom(1);
        clip.addLoader("never");
        clip.playSound("end");
    });
    const Placement kid = named("kid", place(Symbol{.className = "kid", .frames = 2}));
    rig.start({.frames = 2, .children = {named("", place(Symbol{.children = {kid, kid}}), 1, 1)}});
    rig.tick(3);
    EXPECT_EQ(rig.take(), Lines{"end"});
    EXPECT_TRUE(rig.root().children().empty());
}

TEST(Timeline, JumpsWithoutEndAreCutShort) {
    Rig rig;
    // Frame 1 holds clips that send the parent to 2, and frame 2 holds clips that send it back to
    // 1. Without a limit, start would never return.
    rig.classes.define("m", "to1").onFrame(1, [](Timeline& clip) { clip.parentClip()->playFrom(1); });
    rig.classes.define("m", "to2").onFrame(1, [](Timeline& clip) { clip.parentClip()->playFrom(2); });
    const Placement to1 = named("", place(Symbol{.className = "to1"}), 2, 2);
    const Placement to2 = named("", place(Symbol{.className = "to2"}), 1, 1);
    rig.start({.frames = 2, .children = {to1, to1, to2, to2}});
    EXPECT_THAT(rig.take(), testing::Contains(HasSubstr("without end")));
}

TEST(Timeline, WhatIsMissingIsAFaultAndTheScriptGoesOn) {
    Rig rig;
    rig.classes.define("m", "").onFrame(1, [](Timeline& clip) {
        clip.hide("nobody");
        // Rig answers this name with handle 0, meaning that nothing plays. Stopping that handle
        // leaves no event, while stopping the second sound does.
        clip.stopSound(clip.playSound("missing"));
        clip.stopSound(clip.playSound("word"));
    });
    rig.start({});
    EXPECT_THAT(rig.take(), ElementsAre("fault m on frame 1 has no instance nobody", "missing",
                                        StartsWith("fault sound missing"), "word", "stop word"));
}
