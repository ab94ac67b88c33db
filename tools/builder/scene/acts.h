#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"

// Does what one cue says: acts with ";" between them begin together, and one after "then" waits for those before it.
// An act is a verb, the ids of its things, what the verb takes, and any of "for SECONDS", "after SECONDS",
// "times N", "in turn", "every SECONDS" and "by word". `words` are the frames on which the words after the cue begin.
// Gives the frame on which the last act ends; throws a ContentError for what it cannot do.
double perform(Scene& scene, const std::string& cue, double frame, const std::vector<double>& words = {});
