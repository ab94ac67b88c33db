/*
 * On X11, looks for _NET_SUPPORTED among the root window's properties; any other video system
 * counts as managed.
 */
#include "app/window_manager.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <memory>

bool isManaged(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;

    Display* display = system.info.x11.display;
    int count = 0;
    const std::unique_ptr<Atom, int (*)(void*)> properties{XListProperties(display, DefaultRootWindow(display), &count),
                                                           XFree};
    // An atom nobody has made comes back as None, which matches no property.
    return std::count(properties.get(), properties.get() + count, XInternAtom(display, "_NET_SUPPORTED", True)) > 0;
}
