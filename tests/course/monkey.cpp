/*
 * Plays a random user of the course. act() draws one habit by its weight, and the habits are put
 * together from move, press, release and tick, which hand the event to the driver and add to
 * eventCount. The choices all draw on one seeded generator, so adding, dropping or reordering a
 * draw changes the whole run that follows for a given seed.
 */
#include "monkey.h"

#include "player/slide_table.h"

namespace {

// Reaches 100 units beyond the stage on each side, so that wandering also takes the pointer off
// it.
constexpr Box aroundTheStage{-100, -100, stageArea.width + 200, stageArea.height + 200};

// Left to chance, it would leave every lesson from one of its first pages.
double appealOf(const Instance& target) {
    const std::string& name = target.name();
    // Appeals are relative weights. With only a next and a home button showing, and the root's own
    // 0.1, next is picked 2 times in 2.2, or about 91 in 100.
    if (name.starts_with("home") || name == reloadBtn.name) return 0.1;
    if (name == pre_btn.name || name == "fullScreen") return 0.25;
    return name == nxt_btn.name ? 2 : 1;
}

}  // namespace

void Monkey::act() {
    // clang-format off
    static constexpr struct { void (Monkey::*deed)(); double weight; } habits[] = {
        {&Monkey::clickTarget,  24},
        {&Monkey::clickInBurst,  5},
        {&Monkey::dragTarget,    6},
        {&Monkey::wander,       12},
        {&Monkey::press,         4},
        {&Monkey::release,       4},
        {&Monkey::leaveWindow,   1},
        {&Monkey::escape,        2},
        {&Monkey::wait,         24},
        {&Monkey::waitLong,      0.5},
        {&Monkey::outrunLoads,   4},
        {&Monkey::paint,         2},
        {&Monkey::listen,        4},
    };
    // clang-format on
    std::vector<double> weights;
    // The index drawn is used on `habits`, so the weights must keep its order. They need no
    // particular sum: here it is 92.5, which gives clickTarget 24 / 92.5, about 26 in 100.
    for (const auto& habit : habits) weights.push_back(habit.weight);
    (this->*habits[std::discrete_distribution{weights.begin(), weights.end()}(random)].deed)();
}

void Monkey::clickTarget() {
    move(pointOnTarget());
    press();
    release();
}

void Monkey::clickInBurst() {
    move(pointOnTarget());
    // Makes 2, 4 or 6 clicks on one spot, about a fifth of them with the button held for a tick.
    for (int clicks = 2 * upTo(3); clicks > 0; --clicks) {
        press();
        if (share() < 0.2) tick(1);
        release();
    }
}

void Monkey::dragTarget() {
    move(pointOnTarget());
    press();
    for (int steps = upTo(4); steps > 0; --steps) {
        wander();
        // Gives 0 or 1, so some moves of a drag follow each other within the same tick.
        tick(upTo(2) - 1);
    }
    release();
}

void Monkey::wander() {
    move(pointIn(aroundTheStage));
}

void Monkey::leaveWindow() {
    ++eventCount;
    course.stage().pointerLeft();
}

void Monkey::escape() {
    ++eventCount;
    course.stage().escape();
}

void Monkey::wait() {
    tick(upTo(6));
}

void Monkey::waitLong() {
    tick(upTo(20 * framesPerSecond));
}

// A tick in which no load arrives, as on a slow disk.
void Monkey::outrunLoads() {
    ++eventCount;
    course.stage().tick();
}

// Neither this nor listen() adds to eventCount. One call in twenty also changes the width, to
// between 321 and 640.
void Monkey::paint() {
    if (share() < 0.05) windowWidth = 320 + upTo(320);
    outlet.paint(windowWidth, share());
}

void Monkey::move(Point to) {
    ++eventCount;
    course.move(to);
}

void Monkey::press() {
    ++eventCount;
    course.press();
}

void Monkey::release() {
    ++eventCount;
    course.release();
}

void Monkey::tick(int count) {
    eventCount += count;
    course.tick(count);
}

// The root is a candidate from the start, with a small weight. The list is therefore never empty,
// even where no target shows, and now and then the point falls anywhere in the root's box.
Point Monkey::pointOnTarget() {
    std::vector<const Instance*> targets{course.root()};
    std::vector<double> appeals{0.1};
    course.root()->walk([&](const Instance& each) {
        if (!each.isTarget() || !each.showing()) return;
        targets.push_back(&each);
        appeals.push_back(appealOf(each));
    });
    return pointIn(targets[std::discrete_distribution{appeals.begin(), appeals.end()}(random)]->stageBox());
}

Point Monkey::pointIn(const Box& box) {
    return {box.x + share() * box.width, box.y + share() * box.height};
}
