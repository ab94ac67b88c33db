/*
 * Lays out a switch whose first frame is an index and whose following frames show one page each.
 * tabsOf works out the subject, box and frame of each page, and the rest draws from those tabs.
 * The order of the calls in addWritingPages is the order of the layers: paper, buttons, open tabs
 * with their pages, marks, and last the pencil and the hand of the index.
 */
#include "layout/writing_pages.h"

#include "base/words.h"
#include "layout/clips.h"
#include "layout/stroke_marks.h"
#include "layout/writing_paper.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/thing.h"
#include "scene/wording.h"

namespace {

// The pages start after this one, so the tab at index 0 opens frame 2.
constexpr Frames indexFrame{1, 1};
constexpr double tabRadius = 24;
// The name of the blank paper, in the one switch that has a name for it.
constexpr std::string_view paperName = "l4";

// One page of the switch, and the tab that opens it.
struct Tab {
    std::string className;  // of the page's clip
    WritingPaper paper;
    // Such a page draws its own model, where the others have a clip added for them.
    bool isPad = false;
    Box box;
    Frames frames;
};

std::vector<Tab> tabsOf(const Board& board) {
    constexpr Box row{176, 32, 928, 80};
    constexpr double gap = 12, widest = 176;
    // The gap is added once to the row because the last tab has none after it. Up to five tabs
    // keep the full 176; six get 940 / 6 - 12, about 144.7, and fill the row exactly.
    const double width = std::min(widest, (row.width + gap) / static_cast<double>(board.outline.pages.size()) - gap);
    std::vector<Tab> tabs;
    // Kept from one round to the next, since the pad counts on from it: after "9" it is "10". A
    // pad must therefore follow a page with a number.
    std::string subject;
    for (const std::string& className : board.outline.pages) {
        const Outline& page = board.shop.outlineOf(className);
        const bool isPad = page.arrangement == Outline::Arrangement::DrawingPad;
        // The pad loads nothing; its number is the one after the page before it.
        subject = isPad ? std::to_string(std::stoi(subject) + 1) : writingSubject(page.loads);
        const int index = static_cast<int>(tabs.size());
        const Box box{row.x + index * (width + gap), row.y, width, row.height};
        tabs.push_back({className, {board.studio(), subject}, isPad, box, {index + 2, index + 2}});
    }
    return tabs;
}

// Rounded at the top and square at the foot.
Path tabOutline(const Box& box, double radius) {
    // The second rectangle covers the lower half and so fills in the two round corners at the
    // foot.
    Path outline = Path::rectangle(box, radius);
    return outline += Path::rectangle({box.x, box.centre().y, box.width, box.height / 2});
}

Placement tabLabel(const Board& board, const Tab& tab, double size, Colour colour, double y) {
    const Point middle{tab.box.centre().x, y};
    Placement text = Wording{tab.paper.text(), size, colour}.write(board.theme());
    if (!tab.isPad) return moved(std::move(text), middle);
    const Entry crayon = board.entry.wordHere("red crayon");
    // The text moves left and the crayon right, so that the pair sits about the middle of the tab.
    return grouped({moved(std::move(text), middle - Point{26, 0}),
                    makeThing(board.studio(), crayon, {.room = Box::around(middle + Point{42, 0}, 52, 52)})});
}

Placement tabButton(const Board& board, const Tab& tab) {
    const auto face = [&](Look look, double rise, Colour rim, double rimWidth) {
        // The top edge moves by `rise` while the foot stays where it is: up 6 under the mouse,
        // down 4 when pressed.
        const Box box{tab.box.x, tab.box.y - rise, tab.box.width, tab.box.height + rise};
        // The rim is taken off the top and the sides but not off the foot, which stays open
        // towards the page.
        const Box inside{box.x + rimWidth, box.y + rimWidth, box.width - 2 * rimWidth, box.height - rimWidth};
        return shownIn(grouped({filled(tabOutline(box, tabRadius), rim),
                                filled(tabOutline(inside, tabRadius - rimWidth), board.theme().mid),
                                tabLabel(board, tab, 52, palette::ink, tab.box.centre().y + 2 - rise)}),
                       looks(look));
    };
    return place(Symbol{.button = true,
                        .children = {face(Look::Up, 0, board.theme().edge, 4), face(Look::Over, 6, palette::sun, 6),
                                     face(Look::Down, -4, palette::sun, 6)}});
}

// It covers the button in every look, and runs into the page.
Placement openTab(const Board& board, const Tab& tab) {
    // It reaches 8 above the tab, past the 6 by which a button rises, and 4 below it, over the
    // paper's upper edge at 112.
    const Box box{tab.box.x, tab.box.y - 8, tab.box.width, tab.box.height + 12};
    const Box underline = Box::around({box.centre().x, tab.box.bottom() - 5}, 96, 7);
    return grouped({filled(tabOutline(box.inset(-0.5), tabRadius), palette::white),
                    tabLabel(board, tab, 60, palette::red, box.centre().y - 2), plate(underline, 4, palette::red)});
}

void addPage(Board& board, const Tab& tab) {
    if (tab.isPad) {
        // The pad shows the finished number as a still model, with every cue in the soft colour.
        const std::vector<Stroke> strokes = tab.paper.strokes();
        std::vector<Placement> model{tab.paper.beads(), untracedStrokes(strokes)};
        for (const Stroke& stroke : strokes) model.push_back(strokeCue(stroke, palette::soft));
        board.add(grouped(std::move(model)), tab.frames);
    }
    // A copy, so that the clip is confined to this tab's frame while the caller's board keeps its
    // own body.
    Board page = board;
    page.body = tab.frames;
    addClip(page, board.entry.wordHere(tab.className), "");
}

void addIndex(Board& board, const Tab& first) {
    const Box room = Box::around(first.paper.well().centre(), 168, 168);
    board.add(makeThing(board.studio(), board.entry.wordHere("pencil"), {.room = room}), indexFrame);

    // A little inside the lower right corner of the first tab: one 176 wide has the fingertip at
    // 316, 104.
    const Point fingertip{first.box.right() - 36, first.box.bottom() - 8};
    // The hand is written out as an entry so that it goes through addClip like any other clip.
    const std::string hand = "{use: hint-hand, at: [" + printed(fingertip.x) + ", " + printed(fingertip.y) + "]}";
    Board index = board;
    index.body = indexFrame;
    addClip(index, Entry::parse(hand, "the hand of a writing page"), "");
}

Placement asClip(Placement art, std::string_view name) {
    // The art gets a symbol of its own, and the name goes on the placement of that symbol.
    Placement clip = place(Symbol{.children = {std::move(art)}});
    clip.name = name;
    return clip;
}

bool hasChild(const Board& board, std::string_view name) {
    return std::ranges::count(board.outline.children, name, &Outline::Child::name) > 0;
}

// The small pencil under a tab and the arrow over it while it is open, where the switch has them.
void addTabMarks(Board& board, const Tab& tab, int number) {
    const double x = tab.box.centre().x;
    if (const std::string name = "p_" + std::to_string(number); hasChild(board, name)) {
        constexpr double scale = 0.42;
        // The pencil lies to the right of its point, so half its scaled length, about 27.7, is
        // taken off to centre it under the tab.
        board.add(asClip(moved(writingPencil(), {x - pencilLength * scale / 2, tab.box.bottom() + 11}, scale), name));
    }
    if (const std::string name = "aarrow_" + std::to_string(number); hasChild(board, name)) {
        // It points down at the open tab: its tip at 18 and half its stroke end at 20.5, above
        // that tab's top at 24.
        const Shape arrow{.path = Path::polygon({{x - 11, 7}, {x + 11, 7}, {x, 18}}),
                          .fill = palette::act,
                          .stroke = palette::act,
                          .strokeWidth = 5};
        board.add(asClip(place(arrow), name), tab.frames);
    }
}

}  // namespace

void addWritingPages(Board& board) {
    const std::vector<Tab> tabs = tabsOf(board);
    // The first tab's paper serves all the pages, so their subjects should be of one kind: the
    // well of a number is wider than that of a letter.
    const Placement paper = tabs.front().paper.blank();
    board.add(hasChild(board, paperName) ? asClip(paper, paperName) : paper);
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        Placement button = tabButton(board, tabs[index]);
        // Buttons take their names from the targets in page order; with fewer targets than pages,
        // `at` throws.
        button.name = board.outline.targets.at(index).name;
        board.add(std::move(button));
    }
    // A second round, so that an open tab comes after every button and covers its own.
    for (const Tab& tab : tabs) {
        board.add(openTab(board, tab), tab.frames);
        addPage(board, tab);
    }
    for (std::size_t index = 0; index < tabs.size(); ++index)
        addTabMarks(board, tabs[index], static_cast<int>(index) + 1);
    addIndex(board, tabs.front());
}
