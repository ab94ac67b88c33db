/*
 * Runs games in which a press picks up an item and its release either snaps it to the paired
 * target or puts it back. The wiring frame attaches a moveit and a stopit to each item; the two
 * share the clip's Drag state, in which the press leaves the item's origin and target for the
 * release. A row may also make a hit play a child, hide the item and play the clip on. The same
 * rows fill the outline, which describes the pairs as data beside the handlers.
 */
#include <span>

#include "boards/activity_clip.h"
#include "media/media.h"

namespace {

// Items that are dragged onto their targets: each snaps to its own, and goes back from anywhere else.
struct DragMatch {
    std::string_view module, className;
    // Only the position counts, so item k belongs on target k whatever the names are: `drag_1`
    // goes to `d1_mc`.
    Names items, targets;  // paired in order
    // The handlers are attached when the clip runs this frame, so the items can't be dragged
    // before it.
    int wiringFrame = 1;
    std::vector<int> stops;
    bool handCursor = false;
    // A hit plays this child on, hides the item and plays the clip on.
    std::string_view playedOnHit;
    Names untouched;
    std::vector<Outline::Child> movers;  // named children that move the clip on
};

// The rows are static because the handlers keep pointers and string views into them long after the
// classes are defined.
std::span<const DragMatch> dragMatches() {
    // clang-format off
    static const DragMatch rows[] = {
        {.module = "Unit_15_4_6", .className = "match_23",
         .items = numbered("drag_", 1, 7), .targets = numbered("d", 1, 7, "_mc"),
         .handCursor = true},
        {.module = "Unit_12_4_6", .className = "con_loader_2_26",
         .items = numbered("d_", 1, 4), .targets = numbered("mov_", 1, 4),
         .untouched = chained(numbered("back_", 1, 4), numbered("hit_", 1, 4))},
        {.module = "Unit_19_1_3", .className = "unt_1_21",
         .items = numbered("drag", 1, 4), .targets = numbered("ans_", 1, 4),
         .wiringFrame = 4, .stops = {1, 2, 3, 4}, .handCursor = true,
         .untouched = numbered("back_", 1, 4), .movers = {{.name = "ani_1", .className = "ani_1_39"}}},
        {.module = "Unit_24_4_6", .className = "ani_06_34",
         .items = {"drag_1"}, .targets = {"d1_mc"},
         .stops = {1}, .playedOnHit = "T_1",
         .untouched = {"ans_happy", "hit_house1", "hit_jangle1", "hit_pond1", "sad2"}},
    };
    // clang-format on
    return rows;
}

struct Drag {
    std::string_view item;  // empty between drags
    double origX = 0, origY = 0;
    std::string_view dropPlace;

    // Takes the target at the item's own place in the list. A name that isn't listed leaves the
    // previous drop place standing.
    void matchToTarget(const DragMatch& game, std::string_view name) {
        for (std::size_t k = 0; k < game.items.size(); ++k)
            if (game.items[k] == name) dropPlace = game.targets[k];
    }
};

// A press on an item.
struct moveit {
    const DragMatch* game;
    std::string_view item;

    bool operator==(const moveit&) const = default;
    void operator()(Timeline& clip) const {
        Drag& drag = clip.state<Drag>();
        // Read before the drag moves the item, as this is where a miss puts it back. An item that
        // has already snapped is picked up from its target, so a later miss returns it there.
        const Point position = clip.positionOf(item);
        drag.item = item;
        drag.origX = position.x;
        drag.origY = position.y;
        clip.raiseToTop(item);
        clip.startDrag(item);
        drag.matchToTarget(*game, item);
    }
};

// A release on an item.
struct stopit {
    const DragMatch* game;
    std::string_view item;

    bool operator==(const stopit&) const = default;
    void operator()(Timeline& clip) const {
        Drag& drag = clip.state<Drag>();
        // Ignores a release of an item that isn't the one being dragged; it would otherwise be
        // judged by the origin and target of another drag.
        if (drag.item != item) return;
        drag.item = {};
        clip.stopDrag();
        // Both boxes are taken on the stage, so they can be compared directly. An overlap of the
        // boxes is enough; the pointer itself need not be over the target.
        const bool hit = clip.stageBoxOf(item).overlaps(clip.stageBoxOf(drag.dropPlace));
        clip.moveChild(item, hit ? clip.positionOf(drag.dropPlace) : Point{drag.origX, drag.origY});
        if (hit && !game->playedOnHit.empty()) celebrate(clip);
    }

    void celebrate(Timeline& clip) const {
        // The child may be absent; the item is hidden and the clip plays on all the same.
        if (Timeline* child = clip.childClip(game->playedOnHit)) child->play();
        clip.hide(item);
        clip.play();
    }
};

void arm(Timeline& clip, const DragMatch& game) {
    if (game.handCursor)
        for (const std::string& item : game.items) clip.useHandCursor(item);
    for (const std::string& item : game.items) {
        clip.on(PointerEvent::Down, item, moveit{&game, item});
        clip.on(PointerEvent::Up, item, stopit{&game, item});
    }
}

Outline::Target itemOutline(const DragMatch& game, int k) {
    Outline::Target item{
        .name = game.items[k], .plainClip = true, .card = k, .first = game.wiringFrame, .dropsOn = game.targets.at(k)};
    // Repeats for the outline what celebrate() does to the child and the item on a hit, so the two
    // have to change together.
    if (!game.playedOnHit.empty()) {
        item.plays.emplace_back(game.playedOnHit);
        item.hidesItself = true;
    }
    return item;
}

}  // namespace

void defineDragMatches(ClipClasses& classes) {
    for (const DragMatch& row : dragMatches()) {
        ClipClass& clip = classes.define(row.module, row.className);
        for (const int frame : row.stops) clip.stopOn(frame);
        clip.onFrame(row.wiringFrame, [&row](Timeline& game) { arm(game, row); });

        clip.outline.arrangement = Outline::Arrangement::DragGame;
        for (int k = 0; k < std::ssize(row.items); ++k) clip.outline.targets.push_back(itemOutline(row, k));
        clip.outline.children = row.movers;
        addChildren(clip, row.untouched);
    }
}
