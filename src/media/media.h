#pragma once

#include "platform/clip_classes.h"

// The families of video clips and practice pages. Each function defines every member of one.

void defineStartVideoClips(ClipClasses& classes);
void defineRhymeClips(ClipClasses& classes);
void defineGreetingModules(ClipClasses& classes);
void defineVideoClips(ClipClasses& classes);
void defineVideoSequences(ClipClasses& classes);
void defineDragMatches(ClipClasses& classes);
void defineTracingPad(ClipClasses& classes);
void defineSectionSwitches(ClipClasses& classes);
void definePracticeLoaders(ClipClasses& classes);
