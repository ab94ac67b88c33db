/*
 * Shared steps that add sound stops, children and VideoPlayers to a clip.
 */
#include "boards/activity_clip.h"

void addSoundStops(ClipClass& clip, const std::vector<int>& frames) {
    for (const int frame : frames) clip.stopAllSoundsOn(frame);
}

void addChildren(ClipClass& clip, const Names& names) {
    for (const std::string& name : names) clip.outline.children.push_back({.name = name});
}

void addVideoPlayers(ClipClass& clip, int count, int frame) {
    clip.outline.videoPlayers += count;
    // Only the new entries get `frame`; players added earlier keep theirs.
    clip.outline.videoFrames.resize(clip.outline.videoPlayers, frame);
}
