#pragma once

#include <vector>

#include "boards/names.h"
#include "platform/clip_classes.h"

// Steps that many families take in defining a member.

void addSoundStops(ClipClass& clip, const std::vector<int>& frames);

// Named children that the layout places and that are no click targets.
void addChildren(ClipClass& clip, const Names& names);

inline constexpr int frameLeftToLayout = 0;

// VideoPlayers that `frame` brings in.
void addVideoPlayers(ClipClass& clip, int count, int frame = frameLeftToLayout);
