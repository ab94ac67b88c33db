/*
 * Walks the lessons by pointer and reports to a witness. A lesson is leafed through untouched,
 * then played, then leafed through again; checkPage() keeps the state of a page from its first
 * visit and holds later visits against it, so whatever the play leaves changed is noted. Such
 * findings let the walk go on, while a button that leads to the wrong page throws and ends it.
 */
#include "walker.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "player/slide_navigator.h"
#include "route.h"

namespace {

bool leadsThroughPages(const Instance& instance) {
    return instance.name() == nxt_btn.name || instance.name() == pre_btn.name || instance.name() == reloadBtn.name;
}

void describe(const Instance& instance, std::vector<std::string>& lines) {
    // Returning here leaves out the children too, so nothing inside a hidden clip gets a line.
    if (!instance.visible() || leadsThroughPages(instance)) return;
    std::ostringstream line;
    if (const auto* clip = dynamic_cast<const Clip*>(&instance))
        line << clip->layout().className << " '" << clip->name() << "' on frame " << clip->frame() << " at "
             << clip->position().x << ", " << clip->position().y;
    if (instance.kind() == Instance::Kind::Video) {
        const VideoStatus video = videoStatusOf(instance);
        line << video.file << " at tick " << std::lround(video.position * framesPerSecond);
    }
    // An instance that is neither clip nor video gets no line, but its children are still visited.
    // Parents come before children, in a fixed order, which lets two states be compared line by
    // line.
    if (!line.view().empty()) lines.push_back(line.str());
    for (const auto& child : instance.children()) describe(*child, lines);
}

}  // namespace

Walker::Walker() {
    // The place goes in front of each wrong, so it is set before anything that may note one.
    witness.nowIn("the intro");
    playThrough();
    skipIntro(course);
    witness.nowIn("the menu");
    witness.afterClick();
}

void Walker::walkLesson(int unit, int part) {
    lesson = lessonPartScreen(unit, part).module;
    witness.nowIn(lesson);
    enterLesson(course, unit, part);
    witness.afterClick();
    const SlideTable& table = *findSlideTable(lesson);
    // Page numbers start from 0 in each lesson, so states left from the last one would be compared
    // with the wrong pages.
    firstStates.clear();
    // The lesson opens on page 0 without a turn, and it is turn() that checks the other pages.
    checkPage(0);
    leafTo(table.slideCount());
    leafTo(0);
    playThrough();
    if (shownPage() != table.slideCount()) witness.noteWrong("the pupil does not come to the last page");
    leafTo(0);
    leafTo(table.slideCount());
    // The leafing has just ended on the last page, and the replay is tried from there.
    if (table.showsReplay && table.slideCount() > 0) turn(reloadBtn, table.replayPage);
    goHome(course, unit, part);
    witness.afterClick();
    if (!course.playing().empty()) witness.noteWrong(course.playing().front() + " is still heard on the menu");
}

// Does nothing when the page already shows. The loops end because turn() throws unless the page it
// was asked for is reached.
void Walker::leafTo(int page) {
    while (shownPage() < page) turn(nxt_btn, shownPage() + 1);
    while (shownPage() > page) turn(pre_btn, shownPage() - 1);
}

void Walker::checkPage(int page) {
    const PageState state = stateAtStop();
    // On the first visit the state is stored and then equals itself. Later visits leave the stored
    // one alone and get it back.
    const PageState& untouched = firstStates.try_emplace(page, state).first->second;
    if (state == untouched) return;
    // Only the first difference is told. If the page now has lines A and B where it had A, B and
    // C, it lacks C; if it has A and D, it has D, and the missing B goes unsaid.
    const auto [now, first] = std::ranges::mismatch(state, untouched);
    witness.noteWrong("page " + std::to_string(page) +
                      " does not start anew: " + (now == state.end() ? "it lacks " + *first : "it has " + *now));
}

void Walker::playThrough() {
    Pupil pupil{course.driver(), witness};
    pupil.playThrough();
    for (const std::string& complaint : pupil.complaints()) witness.noteWrong(complaint);
}

void Walker::turn(const HoverButton& button, int toPage) {
    const std::string path = lesson + "/" + std::string{button.name};
    tap(course, path);
    witness.afterClick();
    if (shownPage() != toPage) throw std::runtime_error(path + " does not lead to page " + std::to_string(toPage));
    checkPage(toPage);
}

Walker::PageState Walker::stateAtStop() {
    // Waits for the lesson's main timeline alone; clips and videos inside it may still be running
    // when the state is taken.
    while (course.clip(lesson).advancing()) {
        course.tick();
        witness.afterTick();
    }
    PageState state;
    describe(course.clip(lesson), state);
    return state;
}

int Walker::shownPage() {
    return course.clip(lesson).state<SlideNavigator>().page();
}
