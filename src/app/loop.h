#pragma once

#include <optional>

#include "app/metronome.h"
#include "app/window.h"

// Gives a stage its input and its ticks, and shows it in a window.
class Loop {
public:
    Loop(Window& window, Stage& stage);

    // Makes a sleeping loop look for modules that have been loaded. From any thread.
    static void wake();

    void paint();
    // Until the window is closed.
    void run();

private:
    void sleep(bool changing) const;
    void keepTime(bool changing);
    void tidyWhenDue();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_MouseButtonEvent& event);
    void movePointer(int x, int y);

    Window& window;
    Stage& stage;
    Metronome ticks{framesPerSecond}, pictures;
    std::optional<Point> pointer;  // empty once it has left the window
    std::optional<Metronome::Clock::time_point> tidyTime, idleTime;
    bool closed = false;
};
