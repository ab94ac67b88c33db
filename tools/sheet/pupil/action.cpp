/*
 * Walks the instances under a root and turns what is showing into a sorted list of actions. A
 * clip's class supplies a table of targets; the clip's children and current frame decide which of
 * them are live, and a target's role, drop place and what it plays decide its kind. A video adds
 * an action through its button.
 */
#include "pupil/action.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/video_player.h"

namespace {

using Kind = Action::Kind;
using Target = Outline::Target;

Action actionOn(const Instance& target, Kind kind, std::string name) {
    Action action{.kind = kind, .name = std::move(name), .target = &target};
    // Runs from the target upwards with the root last, so instances under different parents get
    // different identities.
    for (const Instance* each = &target; each; each = each->parent()) action.identity.push_back(&each->placement());
    return action;
}

bool playsAny(const Target& target, std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(target.plays, [&](const std::string& child) {
        return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return child.starts_with(prefix); });
    });
}

Kind kindOf(const Target& target) {
    if (target.role == Target::Role::Start) return Kind::Start;
    if (target.role == Target::Role::Again) return Kind::Again;
    if (!target.dropsOn.empty()) return Kind::Drag;
    // Wrong is tested before right: a target that plays both a "sad" and a "happy" child is a
    // wrong answer.
    if (playsAny(target, {"sad", "fales"})) return Kind::WrongAnswer;
    const bool endsItsQuestion = target.plays.empty() && target.last == target.first;
    return playsAny(target, {"happy", "true"}) || endsItsQuestion ? Kind::RightAnswer : Kind::Card;
}

void addActionsOf(const Clip& clip, std::vector<Action>& actions) {
    const ClipClass* code = clip.clipClass();
    if (!code) return;
    if (code->outline.arrangement == Outline::Arrangement::DrawingPad)
        actions.push_back(actionOn(clip, Kind::Draw, clip.layout().className));
    for (const Target& target : code->outline.targets) {
        const Instance* child = clip.child(target.name);
        // The table may name a child that is not on the stage now, so null is skipped here.
        if (!child || !child->showing() || !target.liveOn(clip.frame())) continue;
        actions.push_back(actionOn(*child, kindOf(target), target.name));
        if (!target.dropsOn.empty()) actions.back().dropsOn = clip.child(target.dropsOn);
    }
}

void addActionOfPlayer(const Instance& player, std::vector<Action>& actions) {
    const VideoStatus video = videoStatusOf(player);
    const Instance* button = player.child("playPause");
    // A video paused midway offers nothing; only one that stands at its start does.
    if (button && video.paused && video.position == 0)
        actions.push_back(actionOn(*button, Kind::PlayVideo, video.file));
}

}  // namespace

std::vector<Action> actionsOn(Instance& root) {
    std::vector<Action> actions;
    root.walk([&](const Instance& each) {
        if (!each.showing()) return;
        if (const auto* clip = dynamic_cast<const Clip*>(&each)) addActionsOf(*clip, actions);
        if (each.kind() == Instance::Kind::Video) addActionOfPlayer(each, actions);
    });
    // Must be stable: within a kind, the order of the walk and the tables is kept.
    std::ranges::stable_sort(actions, {}, &Action::kind);
    return actions;
}
