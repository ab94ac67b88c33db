/*
 * Finds the way through the shell's screens by clicking their buttons. Each step goes through
 * follow(), which taps a button and then ticks until the course has stopped, so the next button is
 * looked for on a screen at rest.
 */
#include "route.h"

#include "shell/screens.h"

namespace {

void follow(TestCourse& course, std::string_view button) {
    tap(course, button);
    course.tick();
    course.tickUntilStopped();
}

}  // namespace

void skipIntro(TestCourse& course) {
    follow(course, IntroScreen::skipButton);
}

void enterLesson(TestCourse& course, int unit, int part) {
    follow(course, unitScreen(unit).button);
    follow(course, lessonPartScreen(unit, part).button);
}

void goHome(TestCourse& course, int unit, int part) {
    follow(course, lessonPartScreen(unit, part).homeButton);
    follow(course, unitScreen(unit).homeButton);
}

void tap(TestCourse& course, std::string_view path) {
    course.click(path);
    course.driver().move({-1, -1});
}
