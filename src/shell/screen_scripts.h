#pragma once

#include "platform/clip_classes.h"

// Gives the shell's Timeline its IntroScreen, its UnitMenu, and every UnitScreen and LessonPartScreen.
void addScreens(ClipClass& shell);
