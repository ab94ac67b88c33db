/*
 * Builds a jointed puppet from its drawings and writes its movements as keys on a figure. The
 * constructor joins the cutout, its spots and its poses into a Rig that stays constant; jointed()
 * hands out a copy of the figure, and the other functions add keys to that copy. Poses and walks
 * go through moveInto(), which leaves speech, blinks and held props alone. Several functions read
 * back the keys already on the figure, so the order of the calls matters.
 */
#include "art/puppet.h"

#include <algorithm>
#include <cmath>

#include "art/cutout.h"
#include "art/figure.h"
#include "art/pose_book.h"
#include "base/words.h"
#include "platform/timeline.h"

namespace {

constexpr double seconds = framesPerSecond;
constexpr double stepTime = 0.2 * seconds, mouthTime = 0.125 * seconds;
constexpr double blinkTime = 0.12 * seconds, betweenBlinks = 4 * seconds;
// A frame meant to lie beyond the last key, for reading the stance in which a figure ends up.
constexpr double afterAllKeys = 1e9;

const std::string walkPoses[] = {"walk-a", "walk-b", "walk-c", "walk-d"};
// Where a pose has moved one of these joints, a walk leaves all of its row alone.
const std::vector<std::string> keptInAWalk[] = {
    {"arm-left", "forearm-left", "hand-left", jointOfSlot("left")},
    {"arm-right", "forearm-right", "hand-right", jointOfSlot("right")},
    {"head", "face", "pupils"},
    {jointOfSlot("both")},
};

// Choices that no pose makes.
const std::string speaking = "speaking", blinking = "blinking";

void readSpots(const std::filesystem::path& file, Cutout& cutout) {
    const Entry sections = Entry::load(file);
    for (const std::string& kind : cutout.kinds) {
        const Entry section = sections[kind];
        for (const Entry& joint : section.values()) {
            if (!cutout.skeleton.joints.contains(joint.key()))
                joint.fail(unknown("joint", joint.key(), keysOf(cutout.skeleton.joints)));
            for (const Entry& spot : joint.values()) {
                // The x and y of the entry are the middle of the oval, not a corner.
                const Box oval = spot.box();
                cutout.skeleton.spots[spot.key()] = {joint.key(),
                                                     Box::around({oval.x, oval.y}, oval.width, oval.height)};
            }
        }
    }
}

// Keys bring a joint back to rest only as nearly as their arithmetic can.
bool alike(const Pose& one, const Pose& other) {
    return std::abs(one.x - other.x) + std::abs(one.y - other.y) + std::abs(one.turn - other.turn) < 0.01;
}

// A step of a walk, taken by one who is otherwise in `pose`.
Stance stepIn(const Stance& pose, Stance step, const Stance& rest) {
    const auto moved = [&](const std::string& joint) {
        // A puppet may lack some of the joints in the rows, and at() would throw for those.
        return rest.joints.contains(joint) && !alike(pose.joints.at(joint), rest.joints.at(joint));
    };
    for (const std::vector<std::string>& joints : keptInAWalk) {
        if (std::ranges::none_of(joints, moved)) continue;
        for (const std::string& joint : joints)
            if (pose.joints.contains(joint)) step.joints[joint] = pose.joints.at(joint);
    }
    for (const auto& [choice, option] : pose.choices)
        if (option != rest.choices.at(choice)) step.choices[choice] = option;
    return step;
}

}  // namespace

struct Puppet::Rig : Cutout {
    std::string name;
    PoseBook poses;
    double height = 0;

    Placement posed(const std::string& pose, PoseBook::Use use) const {
        // The rig's figure is the pattern for later calls, so the pose is set on a copy.
        Placement copy = figure;
        setStance(copy, skeleton, poses.stance(pose, skeleton, use));
        return copy;
    }

    std::vector<std::string> slots() const {
        const std::string prefix = jointOfSlot("");
        std::vector<std::string> slots;
        for (const std::string& joint : keysOf(skeleton.joints))
            if (joint.starts_with(prefix)) slots.push_back(joint.substr(prefix.size()));
        return slots;
    }

    void moveInto(Placement& target, Stance stance, double from, double to, Ease ease) const {
        // Speaking and blinking have keys of their own. A pose that set them too would cut a word
        // or a blink short.
        stance.choices.erase(speaking);
        stance.choices.erase(blinking);
        for (const std::string& slot : slots())
            if (holdsAt(target, jointOfSlot(slot), to)) stance.choices.erase(choiceOfSlot(slot));
        keyStance(target, skeleton, stance, from, to, ease);
    }
};

Puppet::Puppet(const std::filesystem::path& cast, const std::string& name) {
    Cutout cutout = cutOut(cast, name);
    readSpots(cast / "spots.yaml", cutout);
    PoseBook poses{cast / "poses.yaml", cutout.kinds};
    // The origin is on the ground and y grows downwards, so a top edge at -180 means a height of
    // 180.
    const double height = -flattened(cutout.figure, name).as<Picture>()->bounds.y;
    // The cutout is moved away here, so its kinds and figure have to be read before.
    rig = std::make_unique<const Rig>(Rig{std::move(cutout), name, std::move(poses), height});
}

Puppet::~Puppet() = default;

double Puppet::height() const {
    return rig->height;
}

std::string Puppet::restPose() const {
    return rig->poses.firstPose();
}

Placement Puppet::still(const std::string& pose) const {
    return flattened(rig->posed(pose, PoseBook::Use::Still), rig->name);
}

Placement Puppet::jointed(const std::string& pose) const {
    return rig->posed(pose, PoseBook::Use::Figure);
}

void Puppet::takePose(Placement& figure, const std::string& pose, double from, double to) const {
    rig->moveInto(figure, rig->poses.stance(pose, rig->skeleton), from, to, Ease::InOut);
}

void Puppet::walk(Placement& figure, double from, double to) const {
    const Skeleton& skeleton = rig->skeleton;
    // Has to be read before the loop, whose strides add keys of their own.
    const Stance pose = stanceAt(figure, skeleton, afterAllKeys);
    // A walk of one second has 5 steps: walk-a to walk-d, and a last one back into the pose. The
    // minimum of 2 leaves a very short walk one stride and its return.
    const int steps = std::max(2, static_cast<int>(std::lround((to - from) / stepTime)));
    const auto startOf = [&](int step) { return from + (to - from) * step / steps; };
    for (int step = 0; step < steps - 1; ++step) {
        const Stance stride = rig->poses.stance(walkPoses[step % std::size(walkPoses)], skeleton);
        rig->moveInto(figure, stepIn(pose, stride, skeleton.rest), startOf(step), startOf(step + 1), Ease::Linear);
    }
    rig->moveInto(figure, pose, startOf(steps - 1), to, Ease::Out);
}

void Puppet::speak(Placement& figure, double from, double to) const {
    for (double opens = from; opens < to; opens += 2 * mouthTime) {
        keyChoice(figure, speaking, "yes", opens);
        // The mouth shuts after 0.125 seconds, or at `to` if that is sooner. Speech of 0.3 seconds
        // opens it at 0 and 0.25, and shuts it at 0.125 and 0.3.
        keyChoice(figure, speaking, "no", std::min(opens + mouthTime, to));
    }
}

void Puppet::blink(Placement& figure, double until) const {
    // Each of the cast starts at a time of its own, or they would all blink together.
    const double first = 1.5 * seconds + std::fmod(std::round(rig->height), 2 * seconds);
    // The height puts the first blink between 1.5 and 3.5 seconds. At 30 frames a second, a height
    // of 130 would add 130 mod 60 = 10 frames to 45. A blink that could not end by `until` is left
    // out, so the eyes are not left shut.
    for (double shuts = first; shuts + blinkTime <= until; shuts += betweenBlinks) {
        // Eyes that a pose has closed or changed are left as they are, and the next try is four
        // seconds later.
        if (stanceAt(figure, rig->skeleton, shuts).choices.at("eyes") != "open") continue;
        keyChoice(figure, blinking, "yes", shuts);
        keyChoice(figure, blinking, "no", shuts + blinkTime);
    }
}

void Puppet::hold(Placement& figure, const std::string& slot, Placement prop, double frame) const {
    if (!rig->skeleton.joints.contains(jointOfSlot(slot))) throw ContentError(unknown("slot", slot, rig->slots()));
    // Takes away the slot's own option from the same frame on, so that it does not show together
    // with the prop.
    keyChoice(figure, choiceOfSlot(slot), noOption, frame);
    keyHeld(figure, jointOfSlot(slot), std::move(prop), frame);
}

Box Puppet::spot(const Placement& figure, const std::string& part, double frame) const {
    return rig->skeleton.boxOf(stanceAt(figure, rig->skeleton, frame), part);
}
