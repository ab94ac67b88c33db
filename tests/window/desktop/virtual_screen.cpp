/*
 * Starts an X server as a child process, learns its display number from what it prints, and does
 * everything else through one Xlib connection. The members depend on each other in the order of
 * their declaration: the server gives the display name, and the name gives the connection. The
 * window is searched for afresh at each call, so no stale handle is kept. Requests that change
 * something end with XSync, which returns once the server has handled them, though the program may
 * still have to react.
 */
#include "desktop/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <regex>
#include <span>

#include "desktop/wait.h"

namespace {

template <class Data>
using Fetched = std::unique_ptr<Data, int (*)(void*)>;

// The pattern wants the line's end too, so that a half-printed number is not taken: "99\n" gives
// ":99", while "9" goes on waiting. The text lives outside the lambda because the match points
// into it.
std::string displayOf(const Process& server) {
    const std::regex numberLine{"^(\\d+)\n", std::regex::multiline};
    std::string printed;
    std::smatch found;
    waitUntil("Xvfb is ready", [&] { return std::regex_search(printed = server.output(), found, numberLine); });
    return ":" + found.str(1);
}

// A window without a name leaves the title null, and it is then no match.
bool isTheWindow(Display* connection, Window window) {
    char* title = nullptr;
    XFetchName(connection, window, &title);
    const Fetched<char> held{title, XFree};
    return title && std::string_view{title} == "First English";
}

// Searches depth first, since a window manager puts the program's window inside a frame of its
// own. A failed query leaves the count at 0 and so finds nothing.
Window findWindow(Display* connection, Window below) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(connection, below, &root, &parent, &children, &count);
    const Fetched<Window> held{children, XFree};
    for (const Window child : std::span{children, count})
        if (const Window found = isTheWindow(connection, child) ? child : findWindow(connection, child)) return found;
    return None;
}

Window findWindow(Display* connection) {
    return findWindow(connection, DefaultRootWindow(connection));
}

}  // namespace

// With -displayfd 1 the server picks a free display and prints its number on standard output. -br
// makes the background black, and -noreset keeps the server going after its last client leaves.
VirtualScreen::VirtualScreen(int width, int height)
    : server{{"Xvfb", "-displayfd", "1", "-br", "-noreset", "-screen", "0",
              std::to_string(width) + "x" + std::to_string(height) + "x24"}},
      display{displayOf(server)},
      connection{XOpenDisplay(display.c_str()), XCloseDisplay} {
    // The error handler set below holds for the whole process. Xlib's default one would end the
    // test at the first error.
    if (!connection) throw std::runtime_error{"Xvfb cannot be reached: " + server.output()};
    // A window may go while it is being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

void VirtualScreen::startWindowManager() {
    // Openbox runs the startup command once it is managing the screen, so the echoed word is the
    // sign to go on.
    windowManager.emplace(std::vector<std::string>{"DISPLAY=" + display, "openbox", "--startup", "echo started"});
    waitUntil("the window manager has started",
              [this] { return windowManager->output().find("started") != std::string::npos; });
}

PixelBox VirtualScreen::window() const {
    const Window found = findWindow(connection.get());
    XWindowAttributes state{};
    if (!found || !XGetWindowAttributes(connection.get(), found, &state) || state.map_state != IsViewable) return {};
    PixelBox box{.width = state.width, .height = state.height};
    Window child = None;
    // The attributes give a position within the parent, which may be a frame, so the corner is
    // translated to the root window.
    XTranslateCoordinates(connection.get(), found, state.root, 0, 0, &box.x, &box.y, &child);
    return box;
}

void VirtualScreen::resizeWindow(int width, int height) {
    XMoveResizeWindow(connection.get(), findWindow(connection.get()), 0, 0, width, height);
    XSync(connection.get(), False);
}

std::vector<std::uint32_t> VirtualScreen::pixels(const PixelBox& box) const {
    // Reading from the root gives what is really visible there. A box that reaches beyond the
    // screen makes the call fail, and the result is then empty.
    XImage* image = XGetImage(connection.get(), DefaultRootWindow(connection.get()), box.x, box.y, box.width,
                              box.height, AllPlanes, ZPixmap);
    if (!image) return {};
    const std::unique_ptr<XImage, int (*)(XImage*)> held{image, image->f.destroy_image};
    // At depth 24 a pixel takes 32 bits and rows have no padding, so the data can be read as one
    // run. The unused top byte is cleared to make pictures comparable.
    const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
    std::vector<std::uint32_t> pixels(first, first + box.area());
    for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
    return pixels;
}

void VirtualScreen::movePointer(Point to) {
    XTestFakeMotionEvent(connection.get(), 0, static_cast<int>(to.x), static_cast<int>(to.y), CurrentTime);
    XSync(connection.get(), False);
}

void VirtualScreen::click() {
    for (const Bool down : {True, False}) XTestFakeButtonEvent(connection.get(), Button1, down, CurrentTime);
    XSync(connection.get(), False);
}

void VirtualScreen::pressEscape() {
    // XTest wants the code of a physical key, which depends on the server's keyboard map.
    const KeyCode key = XKeysymToKeycode(connection.get(), XK_Escape);
    for (const Bool down : {True, False}) XTestFakeKeyEvent(connection.get(), key, down, CurrentTime);
    XSync(connection.get(), False);
}
