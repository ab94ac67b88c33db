/*
 * Builds a click target from steps that write to the clip's outline and attach handlers to a
 * frame. The steps that react to clicks go through `onClick`, which registers the handler once the
 * timeline gets to the wiring frame. The target is looked up by index each time, since adding
 * another may move the elements of the vector.
 */
#include "boards/click_target.h"

#include <algorithm>

#include "boards/clicks.h"

namespace {

std::string soundFile(std::string_view word) {
    return std::string{"snd/"}.append(word).append(".mp3");
}

}  // namespace

ClickTarget::ClickTarget(ClipClass& clip, std::string_view name, int wiringFrame, Role role)
    : clip(clip), index(clip.outline.targets.size()) {
    // Counted before the new target goes in, so the first card gets 0 and the second 1.
    const auto cards = std::ranges::count(clip.outline.targets, Role::Card, &Outline::Target::role);
    clip.outline.targets.push_back({.name = std::string{name},
                                    .role = role,
                                    .card = role == Role::Card ? static_cast<int>(cards) : 0,
                                    .first = wiringFrame});
}

ClickTarget& ClickTarget::onClick(Handler handler) {
    // The callback owns its name and handler, as it runs later, when this object may be gone.
    clip.onFrame(outline().first, [name = outline().name, handler = std::move(handler)](Timeline& timeline) {
        timeline.onClick(name, handler);
    });
    return *this;
}

ClickTarget& ClickTarget::reveals(std::string_view child) {
    return onClick(RevealClick{outline().plays.emplace_back(child)});
}

ClickTarget& ClickTarget::speaks(std::string_view word, bool stopFirst) {
    outline().sound = soundFile(word);
    return onClick(SoundClick{.sound = outline().sound, .stopFirst = stopFirst});
}

ClickTarget& ClickTarget::togglesSound(std::string_view word) {
    outline().sound = soundFile(word);
    // Done on the wiring frame, so after a return to that frame the next click starts a playback.
    clip.onFrame(outline().first, TogglingSoundClick::setToStart);
    return onClick(TogglingSoundClick{outline().sound});
}

ClickTarget& ClickTarget::leadsTo(const Move& move, int frame) {
    if (move.label()) clip.outline.labels.emplace(*move.label(), frame);
    return onClick(move);
}

ClickTarget& ClickTarget::replays(const Move& move) {
    // With a wiring frame of 1, the animation begins on frame 2, and a label in the move is laid
    // there too.
    outline().replaysFrom = outline().first + 1;
    return leadsTo(move, outline().replaysFrom);
}

ClickTarget& ClickTarget::hidesItself() {
    outline().hidesItself = true;
    return onClick(VisibilityClick{.child = outline().name, .visible = false});
}

ClickTarget& ClickTarget::asPlainClip(bool plainClip) {
    outline().plainClip = plainClip;
    return *this;
}

ClickTarget& ClickTarget::showingCard(int card) {
    outline().card = card;
    return *this;
}

ClickTarget& ClickTarget::until(int lastFrame) {
    outline().last = lastFrame;
    return *this;
}
