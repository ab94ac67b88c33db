/*
 * Lays out clips, each a symbol with a board of its own, and places them on a parent board.
 * addClip() settles the class and whether a target plays the clip, then layOut() fills the symbol,
 * which may in turn place further clips through the board's entries. A clip without code gets its
 * length from its script, while one with code must keep to the frames of its outline. The page
 * state in the workshop is shared by all these layouts, so the order in which they run decides who
 * gets the guide's corner.
 */
#include "layout/clips.h"

#include <cmath>

#include "base/words.h"
#include "layout/cards.h"
#include "layout/chrome.h"
#include "layout/players.h"
#include "layout/writing_pages.h"
#include "scene/script.h"

namespace {

using Target = Outline::Target;

// What begins a clip's own script.
enum class Start { ByItself, WhenPlayed };

// A start target on frame 1 means that the timeline waits there, so that the frame can hold the
// title card and the body begins on frame 2.
bool isGated(const Outline& outline) {
    return std::ranges::any_of(outline.targets,
                               [](const Target& one) { return one.role == Target::Role::Start && one.first == 1; });
}

std::string classOf(const Board& parent, const Entry& entry, const std::string& name) {
    const auto child = std::ranges::find(parent.outline.children, name, &Outline::Child::name);
    // The entry's own "class" comes first, then the class that the parent's outline gives the
    // child of this name. Empty means a clip without code.
    const std::string className = entry["class"].text(child == parent.outline.children.end() ? "" : child->className);
    if (!className.empty() && !parent.shop.classes.find(parent.shop.module, className)) {
        std::vector<std::string> known;
        for (const auto& [other, code] : parent.shop.classes.all())
            if (other.first == parent.shop.module && other.second != mainTimeline) known.push_back(other.second);
        entry["class"].fail(unknown("class", className, known));
    }
    return className;
}

// Puts the scene on the clip's own frames, adding as many as the script takes where the clip has no code.
void playOnOwnFrames(Board& board, Start start, bool hasCode) {
    const Entry& entry = board.entry;
    Scene scene{board.studio()};
    scene.add(entry["scene"]);
    // A clip that is played rests on frame 1, so its script begins on frame 2.
    Director director{scene, start == Start::WhenPlayed ? 2.0 : 1.0};
    director.mime(entry["script"]);
    director.finish();

    Symbol& symbol = board.symbol;
    // The small allowance keeps a rounding error from adding a frame: 48.0004 gives 48, while 48.2
    // gives 49.
    const int last = static_cast<int>(std::ceil(director.frame() - 0.001));
    if (hasCode && last > symbol.frames)
        entry["script"].fail("this script is " + printed((director.frame() - symbol.frames) / framesPerSecond) +
                             " s too long for the " + std::to_string(symbol.frames) + " frames of its clip");
    if (!hasCode) {
        const bool loops = entry["loop"].flag();
        // A loop is one frame shorter, because its end falls on frame 1 again: a script that ends
        // on frame 25 loops over 24 frames.
        symbol.frames = std::max(symbol.frames, last - loops);
        if (start == Start::WhenPlayed) symbol.stops.push_back(1);
        if (!loops && entry["rests"].flag(true) && symbol.frames > 1) symbol.stops.push_back(symbol.frames);
    }
    // The end of a cut is exclusive, hence the one added. This replaces the symbol's children, so
    // it has to come before anything else is put on the board.
    symbol.children = scene.cut(1, symbol.frames + 1);
}

Symbol layOut(Workshop& shop, const Entry& entry, const ClipClass* code, Start start, std::vector<Box> sharedCells) {
    // The board is handed this outline by reference, so it is a static one that outlives the call.
    static const Outline noCode;
    const Outline& outline = code ? code->outline : noCode;
    Symbol symbol{.frames = std::max(outline.frames, static_cast<int>(entry["length"].number(1))),
                  .labels = outline.labels};
    const bool gated = isGated(outline);
    Board board{shop, entry, outline, symbol, {gated || start == Start::WhenPlayed ? 2 : 1}, std::move(sharedCells)};

    if (outline.arrangement == Outline::Arrangement::WritingPages) {
        addWritingPages(board);
    } else {
        // A coded clip that runs by itself keeps its timeline for the code, and its scene goes
        // into a clip of its own. The others play the scene on their own frames.
        if (!code || start == Start::WhenPlayed)
            playOnOwnFrames(board, start, code);
        else
            addScenery(board);
        if (gated) board.add(titleCard(shop, entry["cover"]), {1, 1});
        addGuide(board);
        // The resting guide would cover the one who speaks. An answer lies over him instead, and soon goes.
        if (entry["guide"] && start == Start::ByItself) shop.page.cornerIsFree = false;
        furnish(board);
    }
    // Asked only now, since the guide or the furnishing above may have taken the corner. Frame 1
    // then gets the greeting, and addCorner() sees to the body.
    if (gated && shop.page.cornerIsFree) {
        board.add(cornerGuide(shop.studio, "Let's start!"), {1, 1});
        addCorner(board);
    }
    if (code) checkComplete(board);
    return symbol;
}

const std::vector<std::string_view> clipKeys = {"class", "name", "frames", "seenFrom", "length", "rests", "cover"};

// One grid of cards, shared out among several classes.
void addClipOfEach(Board& board, const Entry& entry) {
    const std::vector<Entry> cards = entry.require("cards").items();
    const std::vector<Entry>& classes = entry["class"].values();
    if (cards.size() != classes.size()) entry.fail("give one card for each of these classes");
    const std::vector<Box> cells = cardCells(entry, cards.size());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Workshop::PageState& page = board.shop.page;
        // Each of these clips has a single card with index 0, so this offset is what makes them
        // arrive one after another. It goes back to zero for the next board, which counts from its
        // own first card.
        page.cardsBefore = static_cast<int>(index);
        addClip(board, entry.with("class", classes[index]).with("cards", cards[index]), "", {cells[index]});
        page.cardsBefore = 0;
    }
}

}  // namespace

void addClips(Board& board, const Entry& clips) {
    for (const Entry& item : clips.items()) {
        const Entry entry = board.studio().kit.expand(item);
        if (entry["name"]) checkName(board, entry["name"]);
        if (entry["class"].isList())
            addClipOfEach(board, entry);
        else
            addClip(board, entry, entry["name"].text(""));
    }
}

void addClip(Board& board, const Entry& given, const std::string& name, std::vector<Box> sharedCells) {
    const Entry expanded = board.studio().kit.expand(given);
    // A bare word stands for a clip with nothing but that class.
    const Entry entry = expanded.isWord() ? expanded.mapHere().with("class", expanded) : expanded;
    entry.allowOnly(clipKeys, boardKeys());
    const std::string className = classOf(board, entry, name);
    Workshop& shop = board.shop;
    const ClipClass* code = className.empty() ? nullptr : shop.classes.find(shop.module, className);
    const Start start = isPlayed(board.outline, name) ? Start::WhenPlayed : Start::ByItself;

    Symbol symbol = entry.blame([&] { return layOut(shop, entry, code, start, std::move(sharedCells)); });
    symbol.className = className;
    // A named still may stand for an answer clip that nothing plays, which rests like any other.
    if (!code && !name.empty() && symbol.frames == 1) symbol.stops = {1};
    shop.classesPlaced.insert(className);
    Placement clip = place(std::move(symbol));
    clip.name = name;
    if (entry["seenFrom"]) {
        // The clip is on the stage for all its frames and merely transparent until then, so its
        // timeline is already running when it comes into view.
        clip.motion.pose.alpha = 0;
        clip.motion.set(Channel::Alpha, board.framesOf(entry["seenFrom"], board.body).first, 1);
    }
    board.add(std::move(clip), board.framesOf(entry["frames"], board.body));
}

Symbol layOutPlainModule(Workshop& shop, const Entry& entry) {
    entry.allowOnly({"kit", "length", "rests", "cover"}, boardKeys());
    return entry.blame(
        [&] { return layOut(shop, entry, shop.classes.find(shop.module, mainTimeline), Start::ByItself, {}); });
}

void addScenery(Board& board) {
    const Entry& entry = board.entry;
    // The copy carries only these three keys and is laid out without code. That keeps the cards
    // and the guide from being added twice, and leads to playOnOwnFrames() rather than back here.
    Entry own = entry.mapHere();
    for (const char* key : {"scene", "script", "loop"})
        if (entry[key]) own = own.with(key, entry[key]);
    Symbol scenery = layOut(board.shop, own, nullptr, Start::ByItself, {});
    // Scenery that moves needs a timeline of its own and stays a clip. A still has one frame, so
    // its things go straight onto the board.
    if (scenery.frames > 1) return board.add(place(std::move(scenery)));
    for (Placement& thing : scenery.children) board.add(std::move(thing));
}

std::vector<std::string> namesIn(const Outline& outline) {
    // The set drops repeats and sorts the names, since one instance may be a child, a target and
    // something played all at once.
    std::set<std::string> names;
    for (const Outline::Child& child : outline.children) names.insert(child.name);
    for (const Target& target : outline.targets) {
        names.insert(target.name);
        names.insert(target.plays.begin(), target.plays.end());
        if (!target.dropsOn.empty()) names.insert(target.dropsOn);
    }
    return {names.begin(), names.end()};
}

bool isPlayed(const Outline& outline, const std::string& name) {
    return std::ranges::any_of(outline.targets, [&](const Target& one) { return std::ranges::count(one.plays, name); });
}

void checkName(const Board& board, const Entry& name) {
    const std::vector<std::string> names = namesIn(board.outline);
    if (!std::ranges::count(names, name.text())) name.fail(unknown("instance", name.text(), names));
}
