/*
 * Turns a board's "cards" entries into plates, slots and answers on that board. The entries are
 * first paired by position with the wired targets of the outline, then given boxes and one common
 * type size, and only then built and added. Whatever is added later lies on top, so the order is
 * slots, then cards, then the clips they play, except that a card which hides itself has its
 * answer added before it. The outline's frames decide when each placement is there, and the page's
 * state how the cards arrive.
 */
#include "layout/cards.h"

#include <cmath>

#include "base/words.h"
#include "layout/answers.h"
#include "layout/clips.h"
#include "scene/acts.h"
#include "scene/drawing.h"
#include "scene/grid.h"
#include "scene/thing_kinds.h"

namespace {

using Target = Outline::Target;
constexpr double smallestTarget = 64;

// The targets that show each card. One that others play is a clip, and no card; a button that nothing wires is there
// only where a card names it.
std::vector<std::vector<Target>> targetsByCard(const Board& board, const std::vector<Entry>& cards) {
    std::vector<std::vector<Target>> all;
    for (const Target& target : board.outline.targets) {
        if (target.role != Target::Role::Card || !target.wired() || isPlayed(board.outline, target.name)) continue;
        // The list grows to the highest card number met, so targets may come in any order, and
        // those with the same number share one list.
        all.resize(std::max<std::size_t>(all.size(), target.card + 1));
        all[target.card].push_back(target);
    }
    // Named cards are appended after the wired ones. As entries and targets are paired by index, a
    // card with a "name" has to stand behind the cards for wired targets.
    for (const Entry& card : cards) {
        if (!card["name"]) continue;
        checkName(board, card["name"]);
        all.push_back({{.name = card["name"].text(), .first = board.body.first}});
    }
    if (all.size() != cards.size()) {
        std::vector<std::string> names;
        for (const auto& targets : all) names.push_back(targets.front().name);
        board.entry["cards"].fail("give " + std::to_string(all.size()) + " cards here, for: " + joined(names));
    }
    return all;
}

Box boxOf(const Entry& card, const Box& cell) {
    const Entry spot = card["spot"];
    // The card's own box wins, then the bounds of a spot's path. A spot that is just "true" has no
    // path and takes the cell.
    const Box box = card["box"] ? card["box"].box() : spot && spot.text() != "true" ? pathOf(spot).bounds() : cell;
    if (std::min(box.width, box.height) < smallestTarget) card.fail("this target is under 64x64; make it larger");
    // Uniting the two leaves the stage area unchanged only if the box lies wholly within it.
    if (stageArea.united(box) != stageArea) card.fail("this target lies off the stage; move it");
    return box;
}

std::vector<Box> boxesOf(const Board& board, const std::vector<Entry>& cards) {
    const auto inGrid = std::ranges::count_if(cards, [](const Entry& card) { return !card["box"]; });
    // At least one cell is asked for, even where every card brings its own box and none will be
    // used.
    const std::vector<Box> cells =
        board.sharedCells.empty() ? cardCells(board.entry, std::max<std::size_t>(1, inGrid)) : board.sharedCells;
    std::vector<Box> boxes;
    std::size_t cell = 0;
    for (const Entry& card : cards) {
        card.allowOnly({"show", "word", "answer", "becomes", "scene", "script", "delay", "plays", "box", "spot", "slot",
                        "well", "panel", "beside", "round", "mark", "markAt", "hover", "name"});
        // Each card without a "box" uses up a cell, even a spot whose path then decides its place.
        // This keeps in step with the count above.
        boxes.push_back(boxOf(card, card["box"] ? Box{} : cells[cell++]));
    }
    return boxes;
}

// The words of one board are about one size, so that none looks more important than the rest.
std::vector<Card> makeCards(const Board& board, const std::vector<Entry>& entries,
                            const std::vector<std::vector<Target>>& targets) {
    constexpr double unnoticed = 2;
    const std::vector<Box> boxes = boxesOf(board, entries);
    double typeSize = CardFace::wordSize;
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].blame([&] {
            // The common limit ends up 2 above what the tightest card can hold. With fits of 40,
            // 34 and 50 it is 36, unless the usual word size is smaller; the second card then
            // stays a little below the others. All entries must be measured before the first card
            // is built.
            typeSize = std::min(typeSize, Card::typeSizeOf(board.theme(), entries[index], boxes[index]) + unnoticed);
        });

    std::vector<Card> cards;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const bool speaks = !targets[index].front().sound.empty();
        entries[index].blame(
            [&] { cards.emplace_back(board.studio(), entries[index], boxes[index], speaks, typeSize); });
    }
    return cards;
}

// Cards fade in and rise, one after another.
Motion arrivalOf(int index, std::size_t count) {
    // The step between two cards shrinks as their number grows: twelve cards share 0.35 s, which
    // is about 0.03 s each, where the step would otherwise be 0.06 s.
    const double from = 1 + index * std::min(framesIn(0.06), framesIn(0.35) / count), to = from + framesIn(0.25);
    Motion arrival{.pose = {.y = 16, .alpha = 0}};
    arrival.animate(Channel::Y, from, to, 0, Ease::Out);
    arrival.animate(Channel::Alpha, from, to, 1, Ease::Out);
    return arrival;
}

// The cards coming in as the board's "arrive" says, on the frames before they are live.
void addIntro(Board& board, const std::vector<Card>& cards, int wiringFrame) {
    const Entry arrive = board.entry["arrive"];
    // The intro takes at most the last three seconds before the cards are live, and less where the
    // body begins later than that.
    const int first = std::max(board.body.first, wiringFrame - 3 * framesPerSecond);
    if (first >= wiringFrame) arrive.fail("these cards are live at once; leave out \"arrive\"");
    Scene scene{board.studio()};
    for (std::size_t index = 0; index < cards.size(); ++index)
        scene.add(asThing(cards[index].inert(), std::to_string(index + 1)));

    const double seconds = double(wiringFrame - first) / framesPerSecond;
    std::vector<std::string> words = split(arrive.text(), ' ');
    // The "*" goes behind the first word, or stands alone if there is none. With three cards and
    // three seconds, "pop" becomes "pop * for 1.5 every 0.5", the numbers being written with more
    // decimals.
    words.insert(words.begin() + !words.empty(), "*");
    const std::string timing =
        " for " + std::to_string(seconds / 2) + " every " + std::to_string(seconds / 2 / cards.size());
    arrive.blame([&] { perform(scene, joined(words, " ") + timing, first); });
    board.add(grouped(scene.cut(1, wiringFrame)), {first, wiringFrame - 1});
}

void addSlot(Board& board, const Card& card, const Target& piece) {
    const Entry slot = card.entry.require("slot");
    const Point middle = slot.isList() ? slot.point() : slot.require("at").point();
    const Box box = Box::around({}, card.face.box.width, card.face.box.height);
    Symbol symbol;
    if (slot["show"]) {
        slot.allowOnly({"at", "show"});
        symbol.children.push_back(grouped({makeThing(board.studio(), slot["show"], {.room = box})}));
    } else {
        symbol.children.push_back(plate(box, card.face.radius, board.theme().tint));
        // Half of the 4 wide stroke falls outside its path, so an inset of 2 puts the outer edge
        // of the dashes on the edge of the plate.
        symbol.children.push_back(
            stroked(Path::rectangle(box.inset(2), card.face.radius - 2), board.theme().deep, 4, {9, 11}));
    }
    Placement placed = moved(place(std::move(symbol)), middle);
    placed.name = piece.dropsOn;
    board.add(std::move(placed), {piece.first, board.body.last});
}

void addCard(Board& board, Card& card, const std::vector<Target>& targets, const Motion& arrival) {
    const Target& lead = targets.front();
    // The rider is a separate clip that carries what the card shows when that has to move by
    // itself. The plate is then placed empty, and the rider is added over it with the same arrival
    // so that they come in together.
    std::optional<Placement> rider;
    if (lead.replaysFrom)
        rider = asOwnAnimation(board, card, lead.replaysFrom);
    else if (card.reveals() && !lead.plays.empty() && !card.entry["plays"] && !board.holds(lead.plays.front()))
        rider = asAnswerClip(card, lead.plays.front());
    else if (card.reveals())
        card.entry.fail(
            "this card's click plays no answer of its own; leave out \"answer\", \"becomes\" and \"script\"");

    // A card that goes when it is clicked is a cover: what it plays lies under it.
    if (lead.hidesItself) addPlayed(board, card.entry, targets);
    // Added before the card, so that it is covered until the card goes. An entry with its own
    // "plays" brings something else for that place.
    if (lead.hidesItself && !card.entry["plays"])
        board.add(card.answeredRight(lead.name), {lead.first, board.body.last});
    for (const Target& target : targets) {
        Placement placed = card.target(target, rider ? std::vector<Placement>{} : card.content(1, 1));
        // Only targets that begin with the first one fade in. A later target takes over a card
        // already in view, and a second arrival would make it blink.
        if (target.first == lead.first) placed.arrival = arrival;
        // A last frame of zero means that the target stays until the body ends.
        board.add(std::move(placed),
                  {std::max(target.first, board.body.first), target.last ? target.last : board.body.last});
    }
    if (!rider) return;
    rider->arrival = arrival;
    board.add(card.riding(std::move(*rider), lead.name), {std::max(lead.first, board.body.first), board.body.last});
}

}  // namespace

std::vector<Box> cardCells(const Entry& entry, std::size_t count) {
    const Box area = entry["area"] ? entry["area"].box() : Box{144, 28, 992, 540};
    const int usual = count <= 3 ? count : count == 4 ? 2 : count <= 6 ? 3 : count <= 12 ? 4 : 7;
    Grid grid{.count = static_cast<int>(count),
              .columns = std::max(1, static_cast<int>(entry["columns"].number(usual)))};
    // In the usual area, 992 wide, three columns give a gap of 28, four give 24 and seven give 12.
    grid.gap = area.width / grid.columns < 190 ? 12 : area.width / grid.columns < 300 ? 24 : 28;
    Point cell = grid.largestCell(area);
    if (!entry["area"])
        cell = {std::min(cell.x, grid.columns == 3 ? 312.0 : 482.0), std::min({cell.y, cell.x * 1.3, 336.0})};
    return grid.cells(area, {std::floor(cell.x), std::floor(cell.y)});
}

void addCards(Board& board) {
    std::vector<Entry> entries;
    for (const Entry& item : board.entry["cards"].items()) entries.push_back(board.studio().kit.expand(item));
    // This runs before the check for an empty list, so a board that has wired targets but no cards
    // is still refused.
    const auto targets = targetsByCard(board, entries);
    if (entries.empty()) return;
    std::vector<Card> cards = makeCards(board, entries, targets);
    for (std::size_t index = 0; index < cards.size(); ++index)
        if (const Target& piece = targets[index].front(); !piece.dropsOn.empty()) addSlot(board, cards[index], piece);

    const bool arrive = board.shop.page.cardsArrive && !board.entry["arrive"];
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Cards that go live on a later frame than the first card, and spots, appear without the
        // fade.
        const bool first = targets[index].front().first == targets[0].front().first && !entries[index]["spot"];
        // Counting at least six cards keeps the steps of a small board as short as those of a
        // board of six.
        const Motion arrival = arrivalOf(board.shop.page.cardsBefore + index, std::max<std::size_t>(cards.size(), 6));
        entries[index].blame(
            [&] { addCard(board, cards[index], targets[index], arrive && first ? arrival : Motion{}); });
    }
    for (std::size_t index = 0; index < cards.size(); ++index)
        if (!targets[index].front().hidesItself) addPlayed(board, entries[index], targets[index]);
    if (board.entry["arrive"]) addIntro(board, cards, targets[0].front().first);
}
