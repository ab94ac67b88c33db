#pragma once

#include <string>

#include "art/skeleton.h"
#include "module/layout.h"

// A cut-out figure is read and keyed through the names of its groups. Times are frames.

Stance stanceAt(const Placement& figure, const Skeleton& skeleton, double frame);
// Gives a figure without tracks this stance throughout.
void setStance(Placement& figure, const Skeleton& skeleton, const Stance& stance);
// Choices change halfway; those that the stance leaves out keep their keys.
void keyStance(Placement& figure, const Skeleton& skeleton, const Stance& stance, double from, double to, Ease ease);
void keyChoice(Placement& figure, const std::string& choice, const std::string& option, double frame);

// Shows `prop` on a joint from `frame` on, in place of the last one.
void keyHeld(Placement& figure, const std::string& joint, Placement prop, double frame);
bool holdsAt(const Placement& figure, const std::string& joint, double frame);
