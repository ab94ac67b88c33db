#include "boards/activity_clip.h"

#include "boards/click_target.h"

void addStartGate(ClipClass& clip, const StartGate& gate) {
    const Move open = gate.label.empty() ? playFrom(StartGate::opensOn) : playFrom(std::string{gate.label});
    ClickTarget{clip, gate.button, 1, ClickTarget::Role::Start}.until(1).leadsTo(open, StartGate::opensOn);
    clip.stopOn(1);
}

void addSoundStops(ClipClass& clip, const std::vector<int>& frames) {
    for (const int frame : frames) clip.stopAllSoundsOn(frame);
}

void addChildren(ClipClass& clip, const Names& names) {
    for (const std::string& name : names) clip.outline.children.push_back({.name = name});
}

void addVideoPlayers(ClipClass& clip, int count, int frame) {
    clip.outline.videoPlayers += count;
    clip.outline.videoFrames.resize(clip.outline.videoPlayers, frame);
}
