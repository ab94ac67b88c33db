#include "app/loop.h"

namespace {

using Clock = Metronome::Clock;

// After a longer stall the timelines run late rather than rush.
constexpr Clock::rep mostTicksAtOnce = 3;
// By then a screen that a click, a load or a resize has brought up has arrived.
constexpr std::chrono::milliseconds settlingTime{900};
// Memory that has been given back is slow to get again, so that waits until nothing has been painted for so long.
constexpr std::chrono::seconds restBeforeIdle{3};

// True once, when that time has come.
bool takeIfDue(std::optional<Clock::time_point>& time) {
    if (!time || Clock::now() < *time) return false;
    time.reset();
    return true;
}

}  // namespace

Loop::Loop(Window& window, Stage& stage) : window{window}, stage{stage}, pictures{window.refreshRate()} {}

void Loop::wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void Loop::paint() {
    window.setFullScreen(stage.fullScreen() != nullptr);
    if (window.show(stage.marks(ticks.fraction(Clock::now())))) idleTime = Clock::now() + restBeforeIdle;
    window.setCursor(stage.cursor());
}

void Loop::run() {
    while (!closed) {
        const bool changing = stage.changing();
        sleep(changing);
        keepTime(changing);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        paint();
        tidyWhenDue();
    }
}

void Loop::sleep(bool changing) const {
    const std::optional<Clock::time_point> nextChore = tidyTime ? tidyTime : idleTime;
    if (const std::optional<Clock::time_point> until = changing ? pictures.next() : nextChore) {
        const auto time = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(time.count())));
    } else {
        SDL_WaitEvent(nullptr);
    }
}

void Loop::tidyWhenDue() {
    if (takeIfDue(tidyTime)) window.tidy();
    if (takeIfDue(idleTime)) window.giveBackMemory();
}

void Loop::keepTime(bool changing) {
    const Clock::time_point now = Clock::now();
    pictures.takeBeats(now);
    // Whatever ends a rest gets the whole of its first frame.
    if (!changing) ticks.restart(now);
    for (Clock::rep due = std::min(ticks.takeBeats(now), mostTicksAtOnce); due > 0; --due) stage.tick();
}

void Loop::handle(const SDL_Event& event) {
    if (event.type != SDL_MOUSEMOTION) tidyTime = Clock::now() + settlingTime;
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_USEREVENT: stage.deliverLoads(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) stage.escape();
            break;
    }
}

void Loop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: window.resized(); break;
        case SDL_WINDOWEVENT_EXPOSED: window.exposed(); break;
        case SDL_WINDOWEVENT_LEAVE:
            pointer.reset();
            stage.pointerLeft();
            break;
    }
}

void Loop::handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    movePointer(event.x, event.y);
    if (event.state == SDL_PRESSED)
        stage.pressPointer();
    else
        stage.releasePointer();
}

void Loop::movePointer(int x, int y) {
    const Point to = window.toStage(x, y);
    if (to == pointer) return;
    pointer = to;
    stage.movePointer(to);
}
