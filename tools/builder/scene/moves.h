#pragma once

#include "scene/verbs.h"

// The steps that several verbs share.

void scaleTo(Motion& motion, double from, double to, double scale, Ease ease = Ease::InOut);
// Up and down again.
void leap(Motion& motion, double from, double to, double height);
// How high the act's thing is in its parent.
double heightOf(const Act& act);

// Fades it in. A thing whose first act brings it on has not been seen until then.
void bringOn(Placement& thing, double from, double to);
void popIn(Placement& thing, const Act& act);
