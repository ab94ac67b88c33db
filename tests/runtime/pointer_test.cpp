/*
 * Drives the stage's pointer by hand and checks which handlers run, in what order, and which
 * cursor shows. Rig's click is a move, a press and a release, and the tests that need something to
 * happen in between make these calls one by one. Handlers leave words among Rig's events, and take
 * reads and clears them. Several tests remove the target while it is hovered, pressed, dragged or
 * shown full screen, because the pointer must then let go of it.
 */
#include "rig.h"

namespace {

constexpr Point inside{50, 50}, outside{500, 500};

struct PickUp {
    // The comparison lets a handler be recognised when it is registered again. Say and StopAt have
    // it too, and the tests below count on equal handlers running once.
    bool operator==(const PickUp&) const = default;
    void operator()(Timeline& clip) const { clip.startDrag("a"); }
};

Placement masked(Box mask, Placement art) {
    return {.content = Group{{std::move(art)}, std::make_shared<const Path>(Path::rectangle(mask))}};
}

Placement shownIn(Looks set, Placement placement) {
    placement.shownIn = set;
    return placement;
}

}  // namespace

TEST(Pointer, WhatTakesAClick) {
    const Path outline = Path::rectangle({0, 0, 100, 100});
    // With a width of 10 the line reaches 5 to either side of the outline, from 95 to 105 at the
    // right edge. So 103 is a hit outside the outline, while the middle is a miss for want of a
    // fill.
    const Placement ring = place(Shape{.path = outline, .stroke = 0xFF, .strokeWidth = 10});
    Placement hidden = button();
    hidden.visible = false;
    // A case expects no click unless it says so. A shape with neither fill nor stroke is hit
    // anywhere in its outline, and alpha 0 does not matter, but an invisible button lets the click
    // through. The point {5, 5} lies about 64 from the middle of a disc of radius 50, so it
    // misses. The scaled square covers 200 to 400, so 390 hits.
    const struct {
        std::string why;
        Placement art, above = grouped({});
        Point at = inside;
        bool clicked = false;
    } cases[] = {
        {.why = "plain art above", .art = square(), .above = square(), .clicked = true},
        {.why = "a button above", .art = square(), .above = button()},
        {.why = "a hidden button above", .art = square(), .above = hidden, .clicked = true},
        {.why = "a button inside", .art = button()},
        {.why = "an unseen shape", .art = place(Shape{.path = outline}), .clicked = true},
        {.why = "faded out", .art = posed({.alpha = 0}, square()), .clicked = true},
        {.why = "beside a disc",
         .art = place(Shape{.path = Path::ellipse({0, 0, 100, 100}), .fill = 0xFF}),
         .at = {5, 5}},
        {.why = "inside a ring", .art = ring},
        {.why = "on a ring", .art = ring, .at = {103, 50}, .clicked = true},
        {.why = "a picture's bounds", .art = place(Picture{.bounds = {40, 40, 20, 20}}), .clicked = true},
        {.why = "outside the mask", .art = masked({0, 0, 20, 20}, square())},
        {.why = "only in the over look", .art = shownIn(looks(Look::Over), square())},
        {.why = "only in the up look", .art = shownIn(looks(Look::Up), square()), .clicked = true},
        {.why = "scaled", .art = posed({.x = 200, .scaleX = 2}, square()), .at = {390, 50}, .clicked = true},
        {.why = "off the stage", .art = square({-100, 0, 200, 100}), .at = {-50, 50}},
    };
    for (const auto& [why, art, above, at, clicked] : cases) {
        Rig rig;
        // The art sits inside the clip that has the handler, and the other placement follows it,
        // so it lies on top.
        rig.start({.children = {named("a", place(Symbol{.children = {art}})), above}});
        rig.root().onClick("a", Say{"click"});
        rig.click(at);
        EXPECT_EQ(rig.take(), clicked ? Lines{"click"} : Lines{}) << why;
    }
}

TEST(Pointer, AClickNeedsItsPressAndItsReleaseOnOneTarget) {
    // The first pair presses on the button and lets go elsewhere, the second the other way round.
    // Neither may count as a click.
    for (const auto& [from, to] : {std::pair{inside, outside}, std::pair{outside, inside}}) {
        Rig rig;
        rig.start({.children = {named("a", button())}});
        rig.root().onClick("a", Say{"click"});
        rig.stage.movePointer(from);
        rig.stage.pressPointer();
        rig.stage.movePointer(to);
        rig.stage.releasePointer();
        EXPECT_EQ(rig.take(), Lines{});
    }
}

TEST(Pointer, EveryHandlerRunsOnceAndInOrderThoughOneRemovesTheTarget) {
    Rig rig;
    rig.classes.define("m", "").stopOn(1).onFrame(1, [](Timeline& clip) {
        // The middle handler goes to frame 2, where the button no longer exists. The last must
        // still run, so the removal may not cut the round of handlers short.
        for (const Handler& handler : {Handler(Say{"one"}), Handler(StopAt{2}), Handler(Say{"two"})})
            clip.onClick("a", handler);
    });
    rig.start({.frames = 2, .children = {named("a", button(), 1, 1)}});
    // Going to frame 1 again runs its script a second time, which registers the same three
    // handlers once more. The click must still give each word once.
    rig.root().stopAt(1);
    rig.click(inside);
    EXPECT_EQ(rig.take(), (Lines{"one", "two"}));
    EXPECT_EQ(rig.stage.cursor(), Cursor::Arrow);
}

TEST(Pointer, HoverFollowsWhatComesAndGoesUnderARestingPointer) {
    Rig rig;
    rig.classes.define("m", "")
        .onFrame(2,
                 [](Timeline& clip) {
                     clip.on(PointerEvent::RollOver, "a", Say{"over"});
                     clip.on(PointerEvent::RollOut, "a", Say{"out"});
                 })
        .onFrame(3, [](Timeline& clip) { clip.useHandCursor("a"); })
        .onFrame(4, [](Timeline& clip) { clip.hide("a"); });
    rig.start({.frames = 4, .children = {named("a", place(Symbol{.children = {square()}}), 2)}});
    // This is the only move, made on frame 1 before the clip exists. The later changes of hover
    // and cursor must therefore come from the ticks alone.
    rig.stage.movePointer(inside);
    // One row for each tick, on frames 2, 3 and 4: the clip appears but is no button, then asks
    // for the hand, then is hidden.
    const std::pair<Lines, Cursor> frames[] = {{{"over"}, Cursor::Arrow}, {{}, Cursor::Hand}, {{"out"}, Cursor::Arrow}};
    for (const auto& [said, cursor] : frames) {
        rig.tick();
        EXPECT_EQ(rig.take(), said);
        EXPECT_EQ(rig.stage.cursor(), cursor);
    }
}

TEST(Pointer, ADraggedItemKeepsItsOffsetAndGetsTheReleaseAnywhere) {
    Rig rig;
    // The game is scaled by 2, so the press at 50 is 25 in its own units, 15 past the item's
    // corner at 10. Moving to {-150, 90} gives {-75, 45}, and taking off 15 leaves {-90, 30}. On
    // the stage that is {-180, 60}.
    const Symbol game{.children = {named("a", posed({.x = 10, .y = 10}, square()))}};
    rig.start({.children = {named("game", posed({.scaleX = 2, .scaleY = 2}, place(game)))}});
    rig.clip("game").on(PointerEvent::Down, "a", PickUp{});
    rig.clip("game").on(PointerEvent::Up, "a", Say{"drop"});
    rig.stage.movePointer(inside);
    rig.stage.pressPointer();
    rig.stage.movePointer({-150, 90});
    rig.stage.releasePointer();
    EXPECT_EQ(rig.clip("game").positionOf("a"), (Point{-90, 30}));
    EXPECT_EQ(rig.clip("game").stageBoxOf("a"), (Box{-180, 60, 200, 200}));
    EXPECT_EQ(rig.take(), Lines{"drop"});
}

TEST(Pointer, StageHandlersAndDragsEndWithTheirClip) {
    Rig rig;
    rig.start({.frames = 2, .children = {named("pad", place(Symbol{.children = {named("a", square())}}), 1, 1)}});
    rig.clip("pad").onStage(PointerEvent::Move, Say{"move"});
    rig.clip("pad").onStage(PointerEvent::Move, Say{"move"});
    rig.clip("pad").on(PointerEvent::Down, "a", PickUp{});
    rig.stage.movePointer(inside);
    rig.stage.pressPointer();
    // The pad lives on frame 1 only, so this tick removes it in the middle of the drag. The one
    // "move" comes from the first move, though its handler was registered twice.
    rig.tick();
    rig.stage.movePointer(outside);
    rig.stage.releasePointer();
    EXPECT_EQ(rig.take(), Lines{"move"});
}

TEST(Pointer, AFullScreenInstanceHasItToItselfUntilEscapeOrRemoval) {
    // Escape leaves the full screen while the film still exists. The tick instead goes to frame 2,
    // where the film is gone.
    const std::function<void(Rig&)> endings[] = {[](Rig& rig) { rig.stage.escape(); }, [](Rig& rig) { rig.tick(); }};
    for (const auto& end : endings) {
        Rig rig;
        rig.start({.frames = 2, .children = {named("film", posed({.x = 700}, button()), 1, 1), named("a", button())}});
        rig.root().onClick("film", Say{"film"});
        rig.root().onClick("a", Say{"a"});
        rig.stage.setFullScreen(rig.root().child("film"));
        // The film's own place starts at x = 700, and the point lies on the other button. Full
        // screen sends the click to the film anyway.
        rig.click(inside);
        end(rig);
        rig.click(inside);
        EXPECT_EQ(rig.take(), (Lines{"film", "a"}));
    }
}
