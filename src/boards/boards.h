#pragma once

#include "platform/clip_classes.h"

// The families of click-driven clips. Each function defines every member of one.

void defineSoundButtons(ClipClasses& classes);
void defineSoundBoards(ClipClasses& classes);
void defineAnswerReveals(ClipClasses& classes);
void defineAnswerChoices(ClipClasses& classes);
void defineSevenStepChoice(ClipClasses& classes);
void defineStepBoard(ClipClasses& classes);
void defineStepChain(ClipClasses& classes);
void defineParentStepClips(ClipClasses& classes);
