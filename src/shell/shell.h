#pragma once

#include "platform/clip_classes.h"

// The course shell's Timeline, its module loaders and the intro module.
void defineShell(ClipClasses& classes);
