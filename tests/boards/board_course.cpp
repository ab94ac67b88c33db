/*
 * Brings a test course to one board and turns a click there into a list of its effects. tap()
 * waits for a part and hands its place to tapAt(), which compares the frames of the board's named
 * clips before and after the click and then adds the events. Events are cleared first, so a list
 * covers a single click.
 */
#include "board_course.h"

#include <map>
#include <stdexcept>

namespace {

std::map<std::string, const Instance*> namedParts(Clip& board) {
    std::map<std::string, const Instance*> parts;
    board.walk([&](const Instance& each) {
        // Parts inside other parts are left out. Of two with the same name, the one met last
        // counts.
        if (each.holder() == &board && !each.name().empty()) parts[each.name()] = &each;
    });
    return parts;
}

std::map<std::string, int> framesOfParts(Clip& board) {
    std::map<std::string, int> frames;
    for (const auto& [name, part] : namedParts(board))
        if (const auto* clip = dynamic_cast<const Clip*>(part)) frames[name] = clip->frame();
    return frames;
}

}  // namespace

BoardCourse::BoardCourse(std::string_view module, std::string_view board, const std::filesystem::path& folder)
    : TestCourse(module, folder), board(board) {
    clickNextUntilShown(board);
    forgetEvents();
}

void BoardCourse::tickUntilFrame(int target) {
    // A timeline that runs freely meets each of its frames within its own length, so more ticks
    // would not help.
    for (int left = clip(board).layout().frames; boardFrame() != target; --left) {
        if (left == 0) throw std::runtime_error("'" + board + "' never reaches frame " + std::to_string(target));
        tick();
    }
}

void BoardCourse::tickUntilSilent() {
    for (int left = 60 * framesPerSecond; left > 0 && !playing().empty(); --left) tick();
}

Lines BoardCourse::tap(std::string_view name) {
    tickUntilReachable(part(name));
    // This also moves on a clip that an earlier click left at frame 2; otherwise tapAt() could not
    // see it start again.
    tick(2);
    return tapAt(pointOf(part(name)));
}

Lines BoardCourse::tapAt(Point point) {
    forgetEvents();
    auto before = framesOfParts(clip(board));
    clickAt(point);
    Lines effects;
    for (const auto& [name, now] : framesOfParts(clip(board)))
        if (now == 2 && before[name] != 2) effects.push_back("start " + name);
    effects.insert(effects.end(), events().begin(), events().end());
    return effects;
}

Lines BoardCourse::hidden() {
    Lines names;
    for (const auto& [name, part] : namedParts(clip(board)))
        if (!part->visible()) names.push_back(name);
    return names;
}

void BoardCourse::leaveAndComeBack() {
    click("pre_btn");
    // Coming back proves something only if the board was really gone in between.
    if (find(board)) throw std::runtime_error("'" + board + "' has outlived its slide");
    clickNextUntilShown(board);
    forgetEvents();
}
