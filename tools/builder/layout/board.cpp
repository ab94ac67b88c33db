/*
 * Fills a board, a clip or a lesson's page, from its YAML entry. furnish adds each kind of child
 * through Board::add, which trims it to the frames it may lie on, and checkComplete afterwards
 * compares the result with what the code's outline expects. Entries that name frames go through
 * framesOf, so one notation serves them all.
 */
#include "layout/board.h"

#include "base/words.h"
#include "layout/cards.h"
#include "layout/chrome.h"
#include "layout/clips.h"
#include "layout/players.h"
#include "scene/drawing.h"

namespace {

using Role = Outline::Target::Role;

// Instances that the code expects and that show nothing.
void addEmpties(Board& board) {
    std::vector<Entry> names = board.entry["empty"].items();
    // A loader of this name is supplied without being listed in the YAML.
    for (const Outline::Child& child : board.outline.children)
        if (child.name == "loader_1") names.push_back(board.entry.wordHere(child.name));
    for (const Entry& name : names) {
        checkName(board, name);
        // A name that is among the outline's click targets has to be a button; any other becomes a
        // clip that stops on frame 1.
        const bool button = std::ranges::count(board.outline.targets, name.text(), &Outline::Target::name) > 0;
        Placement empty = place(button ? Symbol{.button = true} : Symbol{.stops = {1}});
        empty.name = name.text();
        board.add(std::move(empty));
    }
}

void addRoundButtons(Board& board) {
    for (const Outline::Target& target : board.outline.targets) {
        // Cards bring their own targets, through addCards.
        if (target.role == Role::Card) continue;
        const Entry start = board.entry["start"];
        // A start button on frame 1 belongs to a title card and has its usual place there. One
        // that comes later takes the entry's "start", or (640, 300) without it.
        Placement button = target.role == Role::Again ? againButton(board.theme())
                           : target.first == 1        ? startButton(titleCardButton)
                                                      : startButton(start ? start.point() : Point{640, 300});
        button.name = target.name;
        // A last frame of 0 means that the target has no end of its own, so it stays to the end of
        // the body.
        board.add(std::move(button), {target.first, target.last ? target.last : board.body.last});
    }
}

}  // namespace

void Board::add(Placement placement, Frames frames) {
    // Keeps the overlap of the two ranges. A placement on frames 5 to 30 that is added for 10 to
    // 20 ends up on 10 to 20; one on 25 to 30 is dropped without an error.
    const int first = std::max(frames.first, placement.first), last = std::min(frames.last, placement.last);
    if (first <= last) symbol.children.push_back(during(std::move(placement), first, last));
}

bool Board::holds(const std::string& name) const {
    // A clip's start button lies before its body; a page's frames are all in its body.
    const int firstFrame = body.last == Placement::toTheEnd ? 1 : body.first;
    return std::ranges::any_of(symbol.children, [&](const Placement& child) {
        return child.name == name && child.first <= body.last && child.last >= firstFrame;
    });
}

Frames Board::framesOf(const Entry& frames, Frames usual) const {
    if (!frames) return usual;
    std::string text = frames.text();
    if (text == "live") {
        // The first wired card in the outline decides where "live" begins.
        const auto card = std::ranges::find_if(
            outline.targets, [](const Outline::Target& one) { return one.role == Role::Card && one.wired(); });
        if (card == outline.targets.end()) frames.fail("there are no cards here; give the frames as numbers");
        return {card->first, body.last};
    }
    // "7+" loses its plus and splits into one part, which is then both front and back, so first
    // and last are 7 and `open` stretches the result. "7-20" gives 7 and 20.
    const bool open = text.ends_with('+');
    const std::vector<std::string> ends = split(text.substr(0, text.size() - open), '-');
    if (ends.empty() || ends.size() > 2 || !toNumber(ends.front()) || !toNumber(ends.back()))
        frames.fail("write frames as 7, 7-20 or 7+");
    const double first = *toNumber(ends.front()), last = *toNumber(ends.back());
    // The body of a page may end at toTheEnd, so the symbol's own number of frames sets the limit.
    const int lastOfBoard = std::min(body.last, symbol.frames);
    if (first < 1 || first > last || last > lastOfBoard)
        frames.fail("the frames here end on " + std::to_string(lastOfBoard) + "; give some up to that");
    return {static_cast<int>(first), open ? body.last : static_cast<int>(last)};
}

const std::vector<std::string_view>& boardKeys() {
    static const std::vector<std::string_view> keys = {"scene", "script",  "loop",   "guide", "hint", "video", "cards",
                                                       "area",  "columns", "arrive", "clips", "over", "empty", "start"};
    return keys;
}

void furnish(Board& board) {
    // Later children lie over earlier ones, so this order is the stacking: the "over" clips cover
    // the cards, and the round buttons lie on top of everything.
    addEmpties(board);
    addClips(board, board.entry["clips"]);
    addVideos(board);
    addCards(board);
    addClips(board, board.entry["over"]);
    addRoundButtons(board);
}

void checkComplete(const Board& board) {
    for (const std::string& name : namesIn(board.outline))
        if (!board.holds(name))
            board.entry.fail("the code needs an instance " + quoted(name) +
                             " here; give it as a card's answer, under \"plays\", among the \"clips\" or as \"empty\"");
    // Counts every video among the board's direct children, whichever step added it. The number
    // has to match exactly, so one too many fails as well.
    const auto players = std::ranges::count_if(board.symbol.children, &Placement::as<Video>);
    if (players != board.outline.videoPlayers)
        board.entry.fail("there must be " + std::to_string(board.outline.videoPlayers) +
                         " videos here, a guide's among them, and there are " + std::to_string(players));
}
