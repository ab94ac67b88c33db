/*
 * Tests the list of marks that a stage gives for painting, with the pointer, the clock and the
 * layout as inputs. Calls to marks(0.5) ask for a moment halfway to the next frame, so the
 * expected positions lie between two frames. The last tests work on marksOf, which takes a layout
 * and a frame number without a stage, and the final one holds both ways against each other.
 */
#include <set>

#include "rig.h"

namespace {

// Ten to the right for each frame.
Placement sliding() {
    Placement placement = square();
    placement.motion.animate(Channel::X, 1, 11, 100, Ease::Linear);
    return placement;
}

Placement rider(std::string picture, Look look) {
    return {.content = place(Picture{.name = std::move(picture)}).content, .shownIn = looks(look), .ridesOn = "a"};
}

std::string pictureIn(const Marks& marks) {
    std::string names;
    // Marks without a picture are passed over. The names are joined, so two looks shown at once
    // would give a word such as "upover" and fail the comparison.
    for (const Mark& mark : marks)
        if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&mark.content)) names += (*picture)->name;
    return names;
}

}  // namespace

TEST(Marks, OnlyARunningClipIsPaintedBetweenFramesAndCodeOverrulesLayout) {
    Rig rig;
    rig.start({.frames = 11, .children = {named("a", sliding())}});
    rig.tick();
    // Frame 2 puts the square at 10 and frame 3 at 20, so halfway is 15. Once stopped it stays at
    // 10.
    EXPECT_DOUBLE_EQ(rig.stage.marks(0.5)[0].matrix.dx, 15);
    rig.root().stop();
    EXPECT_DOUBLE_EQ(rig.stage.marks(0.5)[0].matrix.dx, 10);
    rig.root().moveChild("a", {7, 0});
    rig.root().playFrom(5);
    // Layout alone would give 45 here, halfway from 40 to 50. The position set by moveChild holds
    // instead.
    EXPECT_DOUBLE_EQ(rig.stage.marks(0.5)[0].matrix.dx, 7);
}

TEST(Marks, AnArrivalPlaysOnAStoppedTimelineAndMovesNoBox) {
    Placement arriving = named("a", square());
    arriving.arrival.pose.y = 40;
    // The arrival falls from 40 to 0 over two ticks, 20 each. After one tick it stands at 20, and
    // half a tick later at 10. The box stays at 0 throughout.
    arriving.arrival.animate(Channel::Y, 1, 3, 0, Ease::Linear);
    Rig rig;
    rig.start({.children = {arriving}});
    rig.tick();
    EXPECT_DOUBLE_EQ(rig.stage.marks(0.5)[0].matrix.dy, 10);
    EXPECT_EQ(rig.root().stageBoxOf("a").y, 0);
    EXPECT_TRUE(rig.stage.changing());
    rig.tick();
    EXPECT_FALSE(rig.stage.changing());
}

TEST(Marks, RidersShareTheLookOfTheirTargetAndALiftMovesOnlyPaint) {
    Placement lifted = named("a", button());
    lifted.overLift = Matrix::translation({0, -80});
    Rig rig;
    rig.start({.children = {lifted, rider("up", Look::Up), rider("over", Look::Over), rider("down", Look::Down),
                            rider("gone", Look::Gone)}});
    EXPECT_EQ(pictureIn(rig.stage.marks()), "up");
    // Lifted by 80, the square is painted from -80 to 20, away from this pointer. The over look
    // must hold all the same, since hits go by the unlifted place.
    rig.stage.movePointer({50, 90});
    rig.tick();
    EXPECT_EQ(pictureIn(rig.stage.marks()), "over");
    EXPECT_EQ(rig.stage.marks()[0].matrix.dy, -80);
    rig.stage.pressPointer();
    EXPECT_EQ(pictureIn(rig.stage.marks()), "down");
    rig.root().hide("a");
    EXPECT_EQ(pictureIn(rig.stage.marks()), "gone");
}

TEST(Marks, FadingMakesALayerOnlyWhereMarksCouldOverlap) {
    // A lone mark can take the product of the alphas around it, 0.5 times 0.5 being 0.25. Two
    // marks on one spot would show through each other, so a layer of 0.5 comes first and the marks
    // in it keep 1. Nested fades around one pair fold into a single layer of 0.25.
    const Pose half{.alpha = 0.5};
    const Placement pair = grouped({square(), square()});
    const struct {
        std::string why;
        Placement art;
        std::vector<double> alphas;
    } cases[] = {
        {"unseen", posed({.alpha = 0}, pair), {}},
        {"opaque", pair, {1, 1}},
        {"one mark", posed(half, grouped({posed(half, square())})), {0.25}},
        {"two marks", posed(half, pair), {0.5, 1, 1}},
        {"one layer", posed(half, grouped({posed(half, pair)})), {0.25, 1, 1}},
        {"a mask", {.content = Group{{square()}, std::make_shared<const Path>(Path::ellipse(stageArea))}}, {1, 1}},
    };
    for (const auto& [why, art, alphas] : cases) {
        std::vector<double> found;
        std::set<std::uint64_t> ids;
        for (const Mark& mark : marksOf({.children = {art}}, 1)) {
            found.push_back(mark.alpha);
            EXPECT_TRUE(ids.insert(mark.id).second) << why;
        }
        EXPECT_EQ(found, alphas) << why;
    }
}

TEST(Marks, AFilmedLayoutLooksAsItDoesOnAStage) {
    Placement arriving = named("", sliding(), 2, 3);
    arriving.arrival.pose.alpha = 0.25;
    arriving.arrival.animate(Channel::Alpha, 1, 3, 1, Ease::Linear);
    // The layout mixes a clip of 4 frames without a stop, a clip that stops on 6 of 9, and later
    // starts. The stopping clip begins on root frame 3, so it reaches its stop on root frame 8.
    const Placement looping = place(Symbol{.frames = 4, .children = {sliding(), arriving}});
    const Placement stopping = place(Symbol{.frames = 9, .stops = {6}, .children = {sliding(), named("", looping, 2)}});
    const Symbol layout{.frames = 30, .children = {named("", stopping, 3), grouped({named("", looping, 5, 20)})}};
    Rig rig;
    rig.start(layout);
    for (int frame = 1; frame < layout.frames; ++frame, rig.tick()) {
        Marks staged = rig.stage.marks(0.5), filmed = marksOf(layout, frame + 0.5);
        for (Marks* marks : {&staged, &filmed})
            for (Mark& mark : *marks) mark.id = 0;
        EXPECT_TRUE(staged == filmed) << "frame " << frame;
    }
}
