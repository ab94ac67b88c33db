/*
 * Reads and changes the state of a cut-out figure by walking its groups and matching their names
 * with the skeleton's joints and with "choice: option". stanceAt() samples the motions at a frame,
 * and setStance() writes resting poses. The key functions add changes over time, all through
 * key(), which drops those without effect. Things held hang in groups named "held" beneath a
 * joint, and the walk passes these by.
 */
#include "art/figure.h"

#include <cmath>

#include "art/cutout.h"

namespace {

constexpr std::string_view heldName = "held";

// What is held is not entered, for it may be a figure itself.
template <class Part, class Visit>
void forEachPart(Part& parent, const Visit& visit) {
    // A part is visited before its children. stanceAt() needs this, as it hands on a stance that
    // must already hold the joints above. keyHeld() needs it too: it adds a child to the visited
    // part before the loop over that part's children begins.
    for (Part& part : parent.group()->children) {
        if (!part.group() || part.name == heldName) continue;
        visit(part);
        forEachPart(part, visit);
    }
}

// A channel that stays as it is gets no keys, so that what never shows or moves can be told from the rest.
void key(Motion& motion, Channel channel, double from, double to, double value, Ease ease) {
    // Both moments matter: a value that is right at `from` may still be changed by keys that
    // follow. The tolerance absorbs rounding.
    const auto differsAt = [&](double frame) { return std::abs(motion.at(frame).*fieldOf(channel) - value) > 1e-6; };
    if (differsAt(from) || differsAt(motion.end())) motion.animate(channel, from, to, value, ease);
}

void keyShown(Placement& part, bool shown, double frame) {
    // Starting and ending on the same frame makes the change abrupt. The flag becomes an alpha of
    // 1 or 0.
    key(part.motion, Channel::Alpha, frame, frame, shown, Ease::Step);
}

}  // namespace

Stance stanceAt(const Placement& figure, const Skeleton& skeleton, double frame) {
    Stance stance;
    forEachPart(figure, [&](const Placement& part) {
        const Pose pose = part.motion.at(frame);
        if (skeleton.joints.contains(part.name)) {
            stance.joints[part.name] = pose;
            stance.joints[part.name].turn += skeleton.turnUndone(stance, part.name);
        } else if (const std::optional<Option> option = optionNamed(part.name)) {
            // The choice is entered even if none of its options shows, and then stays at noOption.
            std::string& shown = stance.choices.try_emplace(option->choice, noOption).first->second;
            if (pose.alpha > 0) shown = option->name;
        }
    });
    return stance;
}

// The stance must name each choice that the figure has options for, or at() throws. keyStance()
// skips a missing one instead.
void setStance(Placement& figure, const Skeleton& skeleton, const Stance& stance) {
    forEachPart(figure, [&](Placement& part) {
        if (skeleton.joints.contains(part.name))
            part.motion.pose = skeleton.poseInParent(stance, part.name);
        else if (const std::optional<Option> option = optionNamed(part.name))
            part.motion.pose.alpha = stance.choices.at(option->choice) == option->name;
    });
}

void keyStance(Placement& figure, const Skeleton& skeleton, const Stance& stance, double from, double to, Ease ease) {
    forEachPart(figure, [&](Placement& part) {
        if (skeleton.joints.contains(part.name)) {
            const Pose pose = skeleton.poseInParent(stance, part.name);
            // Only place and turn are keyed; the scale stays as it was.
            for (const Channel channel : {Channel::X, Channel::Y, Channel::Turn})
                key(part.motion, channel, from, to, pose.*fieldOf(channel), ease);
        } else if (const auto option = optionNamed(part.name); option && stance.choices.contains(option->choice)) {
            // Between frames 10 and 20 the step is over at 15.
            key(part.motion, Channel::Alpha, from, (from + to) / 2, stance.choices.at(option->choice) == option->name,
                Ease::Step);
        }
    });
}

// An option that the figure does not have hides all the others of that choice.
void keyChoice(Placement& figure, const std::string& choice, const std::string& option, double frame) {
    forEachPart(figure, [&](Placement& part) {
        if (const std::optional<Option> own = optionNamed(part.name); own && own->choice == choice)
            keyShown(part, own->name == option, frame);
    });
}

void keyHeld(Placement& figure, const std::string& joint, Placement prop, double frame) {
    forEachPart(figure, [&](Placement& part) {
        if (part.name != joint) return;
        std::vector<Placement>& inSlot = part.group()->children;
        // Earlier things are hidden from this frame on, not removed, for they still show in the
        // frames before it.
        for (Placement& earlier : inSlot)
            if (earlier.name == heldName) keyShown(earlier, false, frame);
        // An empty group as the prop just empties the joint.
        if (prop.group() && prop.group()->children.empty()) return;
        // The wrapping group has its own name and alpha, so the prop's own pose and tracks stay
        // untouched.
        Placement& held = inSlot.emplace_back(grouped({prop}));
        held.name = heldName;
        // Hides it before `frame`, and gives key() a difference to record.
        held.motion.pose.alpha = 0;
        keyShown(held, true, frame);
    });
}

bool holdsAt(const Placement& figure, const std::string& joint, double frame) {
    bool holds = false;
    forEachPart(figure, [&](const Placement& part) {
        if (part.name != joint) return;
        // Only the joint's direct children are looked at, since that is where keyHeld() puts
        // things.
        for (const Placement& child : part.group()->children)
            holds |= child.name == heldName && child.motion.at(frame).alpha > 0;
    });
    return holds;
}
