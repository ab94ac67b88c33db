#pragma once

#include "support/test_course.h"

// The ways through the shell, by pointer. Each ends with the pointer off the stage.

// From the intro to the menu.
void skipIntro(TestCourse& course);
// From the menu to the first frame of a lesson's title.
void enterLesson(TestCourse& course, int unit, int part);
// From any page of that lesson to the menu.
void goHome(TestCourse& course, int unit, int part);

// Clicks, and takes the pointer away.
void tap(TestCourse& course, std::string_view path);
