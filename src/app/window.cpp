#include "app/window.h"

#include <malloc.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/window_manager.h"
#include "paint/icon.h"

namespace {

constexpr const char* title = "First English";

std::runtime_error noWindow() {
    return std::runtime_error{std::string{"No window can be opened: "} + SDL_GetError()};
}

// The stage's edges lie on whole pixels, so that a backdrop has no soft border.
Matrix letterbox(int width, int height) {
    const double scale = std::min(width / stageArea.width, height / stageArea.height);
    const double across = std::max(1.0, std::round(stageArea.width * scale));
    const double down = std::max(1.0, std::round(stageArea.height * scale));
    return {.xx = across / stageArea.width,
            .yy = down / stageArea.height,
            .dx = std::floor((width - across) / 2),
            .dy = std::floor((height - down) / 2)};
}

// Until giveBackMemory(). Fresh pages for the bitmaps and video frames of a new screen cost more than painting them.
void keepFreedMemory() {
    constexpr int largestKept = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largestKept);
    mallopt(M_TRIM_THRESHOLD, largestKept);
}

// The stage's own size, or less on a small screen.
PixelBox firstSize() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return PixelBox::nearest(stageArea);
    const double scale = std::min({1.0, room.w / stageArea.width, room.h / stageArea.height});
    return PixelBox::nearest(Matrix::scaling(scale)(stageArea));
}

}  // namespace

Window::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing, and Wayland's complains where there is no Wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Or the click that focuses the window is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw noWindow();
}

Window::Window() : window{open()}, hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)} {
    keepFreedMemory();
}

Window::Owned<SDL_Window> Window::open() {
    const PixelBox size = firstSize();
    // Without a GPU, acceleration means software OpenGL, which is ten times as heavy. It is only the last resort.
    for (const char* accelerated : {"0", "1"}) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated);
        Owned<SDL_Window> window{SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                                  size.height, SDL_WINDOW_RESIZABLE)};
        if (window && SDL_GetWindowSurface(window.get())) return window;
    }
    throw noWindow();
}

void Window::setIcon(const std::filesystem::path& svgFile) {
    constexpr int side = 128;
    std::ostringstream svg;
    svg << std::ifstream{svgFile}.rdbuf();
    std::vector<std::uint32_t> pixels = renderIcon(svg.str(), side);
    if (pixels.empty()) return;
    const Owned<SDL_Surface> icon{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888)};
    SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::setCursor(Cursor cursor) {
    if (cursor == shownCursor) return;
    shownCursor = cursor;
    SDL_SetCursor(cursor == Cursor::Hand ? hand.get() : SDL_GetDefaultCursor());
}

void Window::setFullScreen(bool wanted) {
    if (std::exchange(fullScreen, wanted) == wanted || !isManaged(window.get())) return;
    SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

SDL_Surface* Window::canvasFor(SDL_Surface* screen) {
    if (!screen || screen->format->format == SDL_PIXELFORMAT_XRGB8888) return screen;
    if (!spareCanvas || spareCanvas->w != screen->w || spareCanvas->h != screen->h)
        spareCanvas.reset(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_XRGB8888));
    return spareCanvas.get();
}

bool Window::show(const Marks& marks) {
    // A resize replaces the surface.
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    SDL_Surface* surface = canvasFor(screen);
    if (!surface) return false;
    const Canvas canvas{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};

    std::vector<SDL_Rect> changed;
    for (const PixelBox& box : painter.paint(marks, canvas, letterbox(canvas.width, canvas.height)))
        changed.push_back({box.x, box.y, box.width, box.height});
    if (wholeNeeded) changed = {{0, 0, canvas.width, canvas.height}};
    wholeNeeded = false;
    if (changed.empty()) return false;

    if (surface != screen)
        for (SDL_Rect box : changed) SDL_BlitSurface(surface, &box, screen, &box);
    SDL_UpdateWindowSurfaceRects(window.get(), changed.data(), static_cast<int>(changed.size()));
    return true;
}

void Window::giveBackMemory() {
    malloc_trim(0);
}

Point Window::toStage(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return letterbox(width, height).inverse().value()(Point{double(x), double(y)});
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}
