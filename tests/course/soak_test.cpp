/*
 * Visits lessons again and again in one process and compares its memory, threads and open files
 * before and after. Each visit starts and ends on the menu, and in between turns to a page, clicks
 * something, mixes sound and paints. The painter and its buffers are shared by the visits, so
 * growth in them would count as well.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "driver/reach.h"
#include "outlet.h"
#include "player/slide_table.h"
#include "pupil/action.h"
#include "route.h"
#include "setting.h"
#include "shell/screens.h"

namespace {

// A sanitizer holds on to what has been freed, and finds leaks by itself.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

constexpr int lessonCount = unitCount * partsPerUnit, windowWidth = 320;

long entriesOf(const std::filesystem::path& folder) {
    // A default-made iterator marks the end, so the distance is the number of entries.
    return std::distance(std::filesystem::directory_iterator{folder}, {});
}

long residentBytes() {
    long allPages = 0, residentPages = 0;
    // The first two numbers in statm are the total and the resident size, both in pages, hence the
    // multiplication below.
    std::ifstream{"/proc/self/statm"} >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

struct Usage {
    // The initialisers do the measuring, so the place where a Usage is declared is the moment it
    // describes. Listing the fd folder opens a descriptor itself, which adds the same to both
    // measurements.
    long bytes = residentBytes(), threads = entriesOf("/proc/self/task"), files = entriesOf("/proc/self/fd");
};

std::ostream& operator<<(std::ostream& out, const Usage& usage) {
    return out << usage.bytes / 1000 << " kB, " << usage.threads << " threads, " << usage.files << " open files";
}

void clickSomething(TestCourse& course) {
    const std::vector<Action> actions = actionsOn(*course.driver().root());
    if (actions.empty()) return;
    // Where no point of the first target can be reached, nothing is clicked and the visit goes on.
    if (const auto point = reachablePoint(*actions.front().target)) course.clickAt(*point);
}

// The lessons take turns, and so do their pages. Each is left in the middle of whatever it plays.
void visit(TestCourse& course, Outlet& outlet, int number) {
    // If there were 4 units of 3 parts, number 17 would give 17 % 12 / 3 + 1 = unit 2 and 17 % 3 +
    // 1 = part 3.
    const int unit = number % lessonCount / partsPerUnit + 1, part = number % partsPerUnit + 1;
    const std::string lesson = lessonPartScreen(unit, part).module;
    enterLesson(course, unit, part);
    // Each round over the lessons goes one page further and wraps round after the last. A lesson
    // of 5 slides has pages 0 to 5: the first round stops on page 1, the fifth on page 5 and the
    // sixth on page 0.
    const int page = (number / lessonCount + 1) % (findSlideTable(lesson)->slideCount() + 1);
    for (int turned = 0; turned < page; ++turned) tap(course, nxt_btn.name);
    course.tickUntilStopped(lesson);
    clickSomething(course);
    course.tick();
    outlet.listen();
    outlet.paint(windowWidth);
    goHome(course, unit, part);
    outlet.paint(windowWidth);
    outlet.rest();
    course.forgetEvents();
}

TEST(Soak, VisitsLeaveNothingBehind) {
    TestCourse course{shellModule};
    Outlet outlet{course.driver()};
    skipIntro(course);
    // The first round loads the libraries and fills their caches.
    for (int number = 0; number < lessonCount; ++number) visit(course, outlet, number);

    const Usage before;
    const long visits = setting("SOAK_VISITS", sanitized ? lessonCount : 1000);
    // Numbers go on from the first round, so the pages do too.
    for (int number = 0; number < visits; ++number) visit(course, outlet, lessonCount + number);
    const Usage after;

    std::cout << "before: " << before << "\nafter " << visits << " visits: " << after << '\n';
    EXPECT_THAT(course.faults(), testing::IsEmpty());
    EXPECT_EQ(after.threads, before.threads);
    EXPECT_EQ(after.files, before.files);
    // The limit is for the whole run, not for each visit: over 1000 visits it allows about 5 kB a
    // visit. Under a sanitizer the memory is not compared.
    EXPECT_TRUE(sanitized || after.bytes - before.bytes < 5'000'000);
}

}  // namespace
