/*
 * Works out a layout's marks from frame and age alone, with no instances. write() goes through the
 * placements in order and calls itself for groups and clips inside MarkWriter::place(), so nested
 * marks get their parent's brush. A group's children share its Moment, while a clip gets a new one
 * from its own age.
 */
#include "runtime/marks.h"

#include <algorithm>
#include <cmath>

#include "runtime/mark_writer.h"

namespace {

// Where a timeline has come to without code.
struct Moment {
    double frame = 1;
    double age = 0;  // in frames since it was built
    int frames = 1;
    bool looped = false;

    // A child that some frame lacks is built anew on every round.
    double ageOf(const Placement& child) const {
        const bool livesOn = child.first <= 1 && child.last >= frames;
        // In a looped clip of 20 frames at age 26, the frame is 7. A child on frames 5 to 10 is
        // then 6 - 4 = 2 frames old, while one on all 20 frames is 26.
        return (looped && !livesOn ? frame - 1 : age) - (std::max(child.first, 1) - 1);
    }
};

Moment momentOf(const Symbol& symbol, double age) {
    Moment moment{.frame = 1 + age, .age = age, .frames = symbol.frames};
    if (symbol.frames <= 1) {
        // The frame stands still but age runs on, so arrivals inside still play.
        moment.frame = 1;
    } else if (!symbol.stops.empty()) {
        // The earliest stop holds the clip, before it could loop: with stops at 8 and 12, age 20
        // gives frame 8.
        moment.frame = std::min<double>(moment.frame, std::ranges::min(symbol.stops));
    } else if (age >= symbol.frames) {
        // Keeps the fraction: 10 frames at age 23.5 give frame 4.5.
        moment.frame = 1 + std::fmod(age, symbol.frames);
        moment.looped = true;
    }
    return moment;
}

bool liesOn(const Placement& placement, double frame) {
    // The last frame counts to its very end: with a last of 5, frame 5.9 is still on and 6 is not.
    return frame >= placement.first && std::floor(frame) <= placement.last;
}

// There are no instances to take ids from, so a placement is known by the way that leads to it.
std::uint64_t ownerAt(std::uint64_t parent, std::size_t index) {
    // Adding 1 keeps the first child of owner 0 from getting 0 again. Overflow just wraps, as the
    // type is unsigned.
    const std::uint64_t mixed = (parent + index + 1) * 0x9E3779B97F4A7C15;
    return (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
}

bool ridesOnHidden(const Placement& rider, const std::vector<Placement>& siblings, double frame) {
    return !rider.ridesOn.empty() && std::ranges::any_of(siblings, [&](const Placement& sibling) {
        return sibling.name == rider.ridesOn && liesOn(sibling, frame) && !sibling.visible;
    });
}

void write(MarkWriter& marks, const std::vector<Placement>& layout, const Moment& moment, const Brush& parentBrush,
           Look parentLook) {
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const Placement& each = layout[index];
        if (!each.visible || !liesOn(each, moment.frame)) continue;
        // Gone is not skipped here, because place() asks the placement whether it is shown in that
        // look.
        const Look look = ridesOnHidden(each, layout, moment.frame) ? Look::Gone : parentLook;
        const double age = moment.ageOf(each);
        const Appearance appearance{each, ownerAt(parentBrush.owner, index), each.motion.at(moment.frame), look, age};
        marks.place(appearance, parentBrush, [&](const Brush& brush) {
            if (const Group* group = each.group()) write(marks, group->children, moment, brush, look);
            if (const Symbol* clip = each.as<Symbol>()) write(marks, clip->children, momentOf(*clip, age), brush, look);
        });
    }
}

}  // namespace

Marks marksOf(const Symbol& layout, double frame) {
    MarkWriter marks;
    // The outermost timeline is taken at the given frame as it is, without looping or holding at
    // its stops.
    write(marks, layout.children, {.frame = frame, .age = frame - 1, .frames = layout.frames}, {}, Look::Up);
    return marks.take();
}
