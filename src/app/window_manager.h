#pragma once

struct SDL_Window;

// Whether there is a window manager that can be asked for the whole screen. Where there is none, SDL takes the request
// for granted, and paints a picture that is too large for the window.
bool isManaged(SDL_Window* window);
