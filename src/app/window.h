#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "paint/painter.h"
#include "runtime/stage.h"

// The program's one window, with the stage scaled to fit and centred. It starts SDL, and shuts it down.
class Window {
public:
    // Throws a std::runtime_error where there is no window to be had.
    Window();

    void setIcon(const std::filesystem::path& svgFile);
    void setCursor(Cursor cursor);
    // Takes the whole screen, or gives it back, where a window manager allows that.
    void setFullScreen(bool wanted);

    // Paints what differs from the last marks and puts it on the screen. False where that was nothing.
    bool show(const Marks& marks);
    // The next show() paints everything, or only puts it on the screen again.
    void resized() { painter.forget(); }
    void exposed() { wholeNeeded = true; }
    // Frees the bitmaps of earlier screens. Their memory serves the next one, until it is given back to the system.
    void tidy() { painter.tidy(); }
    void giveBackMemory();

    Point toStage(int x, int y) const;
    // Of the display that it is on, in pictures a second.
    int refreshRate() const;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct Free {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };
    template <class Handle>
    using Owned = std::unique_ptr<Handle, Free>;

    static Owned<SDL_Window> open();
    SDL_Surface* canvasFor(SDL_Surface* screen);

    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Surface> spareCanvas;  // for a screen whose pixels are not the painter's
    Owned<SDL_Cursor> hand;
    Cursor shownCursor = Cursor::Arrow;
    Painter painter;
    bool wholeNeeded = false, fullScreen = false;
};
