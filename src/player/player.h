#pragma once

#include "platform/clip_classes.h"

// The main timeline of every lesson.
void defineLessons(ClipClasses& classes);

// Adds to the one lesson that has them the answer questions and the word board on its own main timeline.
void defineListenAndDo(ClipClasses& classes);
