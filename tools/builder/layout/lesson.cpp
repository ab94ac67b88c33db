/*
 * Builds a lesson's main timeline as one Symbol from the outline of its code, the slide table and
 * the written pages. layOutLesson lays down the backdrop, hands each written page to addPage, and
 * ends with the hover buttons on top. The pages share one list of children in which a later child
 * lies above an earlier one, so the order of the calls decides what covers what, and a page's own
 * children are found by the index at which they begin. shop.page holds the state of a single page
 * and starts afresh for each.
 */
#include "layout/lesson.h"

#include "base/words.h"
#include "layout/chrome.h"
#include "layout/clips.h"
#include "layout/players.h"
#include "scene/drawing.h"
#include "scene/scene.h"
#include "shell/screens.h"

namespace {

// What the code asks of one page. Its round button is not among that, and neither is the number of players.
Outline outlineOfPage(const Outline& lesson, const Page& page) {
    // The lists of video frames stay empty here, so framesOfAll, given this outline, has a video
    // without "frames" begin with the page's body.
    Outline outline{.frames = lesson.frames, .targets = lesson.targets, .children = lesson.children};
    std::erase_if(outline.targets, [&](const Outline::Target& target) {
        // An unwired target stays on every page. A wired one stays if its first frame lies from
        // entry to lastStop, both included: on a page of frames 30 to 45, one wired on 45 is kept
        // and one on 46 is dropped.
        const bool elsewhere = target.wired() && (target.first < page.entry || target.first > page.lastStop);
        return elsewhere || target.role == Outline::Target::Role::Again;
    });
    return outline;
}

// How it looks when it is built, as plain art.
Placement likenessOf(const Workshop& shop, const Placement& placement) {
    // The poster must be in shop.posters under the video's file by the time a likeness is taken.
    if (const Video* video = placement.as<Video>()) return shop.posters.at(video->file);
    // The pose of frame 1 becomes the whole motion. The name is not copied, so the likeness cannot
    // be mistaken for the instance that the code looks up.
    Placement likeness{.content = placement.content, .motion = {placement.motion.at(1)}};
    const Symbol* symbol = placement.as<Symbol>();
    if (!symbol && !placement.group()) return likeness;

    Group group{.mask = symbol ? nullptr : placement.group()->mask};
    // Nested symbols become plain groups by recursion. A child that begins after frame 1, or that
    // the Up look lacks, is left out.
    for (const Placement& child : symbol ? symbol->children : placement.group()->children)
        if (child.first == 1 && child.shownIn & looks(Look::Up)) group.children.push_back(likenessOf(shop, child));
    likeness.content = std::move(group);
    return likeness;
}

// What `button_13` builds anew lies on the stop frame alone. On the frames before that its likeness fades in.
void addLikeness(Board& board, std::size_t firstChild, const Page& page) {
    std::vector<Placement> still, fading;
    // The guide is known by its place as the page's first child, which holds because addPage calls
    // addGuide before it adds anything else. He stands at full strength while the rest goes from
    // alpha 0.4 to 1.
    for (std::size_t index = firstChild; index < board.symbol.children.size(); ++index) {
        const Placement& child = board.symbol.children[index];
        const bool guide = index == firstChild && board.entry["guide"];
        (guide ? still : fading).push_back(likenessOf(board.shop, child));
    }
    still.push_back(grouped(std::move(fading)));
    still.back().motion.pose.alpha = 0.4;
    still.back().motion.animate(Channel::Alpha, page.entry, page.stop - 1, 1, Ease::In);
    board.add(grouped(std::move(still)), {page.entry, page.stop - 1});
}

// The page's answer clips bring a guide of their own, who has to cover the one at rest.
void addCornerUnderAnswers(Board& board, std::size_t firstChild) {
    std::vector<Placement>& children = board.symbol.children;
    // This index is taken before addCorner appends, and the iterators below after it, since a
    // growing vector would invalidate them.
    const std::size_t corner = children.size();
    addCorner(board);
    const auto answer = std::find_if(children.begin() + firstChild, children.begin() + corner,
                                     [&](const Placement& child) { return isPlayed(board.outline, child.name); });
    // Moves the corner to just below the first child that a click plays: A, answer, B, corner
    // becomes A, corner, answer, B. With no such child, `answer` equals the corner's own position
    // and nothing moves.
    std::rotate(answer, children.begin() + corner, children.end());
}

void addPage(Workshop& shop, Symbol& lesson, const Entry& entry, const Page& page, const SlideTable& table) {
    entry.allowOnly(boardKeys());
    const bool armsButton = table.button_13 && table.button_13->armedOn == page.stop;
    // With entry 30, stop 40 and playsFrom 30 the page replays: its real contents lie from frame
    // 40 on, and the likeness fills 30 to 39.
    const bool replays = armsButton && table.button_13->playsFrom < page.stop;
    shop.page.cornerIsFree = !entry["guide"];
    shop.page.cardsArrive = !replays;

    const Outline outline = outlineOfPage(shop.outlineOf(mainTimeline), page);
    Board board{shop, entry, outline, lesson, {replays ? page.stop : page.entry, page.lastStop}};
    const std::size_t firstChild = lesson.children.size();
    addGuide(board);
    addScenery(board);
    furnish(board);
    if (shop.page.cornerIsFree) addCornerUnderAnswers(board, firstChild);
    for (const Outline::Target& target : outline.targets)
        for (const std::string& name : target.plays)
            if (!board.holds(name)) entry.fail("the code needs an instance " + quoted(name) + " on this page; add it");

    // This comes before the round button is added, so the button is not part of the likeness.
    if (replays) addLikeness(board, firstChild, page);
    if (armsButton) {
        Placement button = replays ? againButton(shop.studio.theme) : goOnButton();
        button.name = SlideReplayButton::name;
        board.add(std::move(button), {page.stop, page.stop});
    }
}

void checkFilled(Workshop& shop, const Entry& entry, Symbol& lesson) {
    // The outline of the whole lesson is used here, not one cut down to a page.
    checkComplete({shop, entry, shop.outlineOf(mainTimeline), lesson});
    for (const auto& [name, code] : shop.classes.all())
        if (name.first == shop.module && name.second != mainTimeline && !shop.classesPlaced.contains(name.second))
            entry.fail("no page holds the clip " + quoted(name.second) + "; add it to one");
}

}  // namespace

Symbol layOutLesson(Workshop& shop, const Entry& entry, const SlideTable& table) {
    entry.allowOnly({"title", "picture", "kit", "pages"});
    const Outline& outline = shop.outlineOf(mainTimeline);
    Symbol lesson{.frames = outline.frames, .labels = outline.labels, .children = {lessonBackdrop(shop.studio)}};
    if (std::ranges::count(outline.children, shellSpareClip, &Outline::Child::name)) {
        lesson.children.push_back(place(Symbol{}));
        lesson.children.back().name = shellSpareClip;
    }

    // names[i] belongs to pages[i]. The first page is written as "title" whatever its label is.
    const std::vector<Page> pages = table.pages();
    std::vector<std::string_view> names{"title"};
    for (std::size_t slide = 1; slide < pages.size(); ++slide) names.push_back(pages[slide].label);
    const Entry written = shop.studio.kit.expand(entry["pages"]);
    if (written) written.allowOnly(names);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        shop.page = {.name = std::string(names[index])};
        if (const Entry page = shop.studio.kit.expand(written[names[index]]))
            page.blame([&] { addPage(shop, lesson, page, pages[index], table); });
        else if (index == 0)
            lesson.children.push_back(during(titleCard(shop, {}), 1, pages[0].stop));
    }
    std::ranges::move(hoverButtons(shop.studio.theme), std::back_inserter(lesson.children));
    // allowOnly has let in page names alone, so equal counts mean that every page is written and
    // the lesson can be held to be complete.
    if (written.values().size() == pages.size()) checkFilled(shop, written, lesson);
    return lesson;
}
