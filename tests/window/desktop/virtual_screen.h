#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/process.h"
#include "paint/pixel_box.h"

// An X server of our own, with its mouse and keyboard. "The window" is the one titled First English.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);

    // For DISPLAY.
    const std::string& name() const { return display; }
    // Returns once it has taken over.
    void startWindowManager();

    // Where the window lies on the screen; empty while none is showing.
    PixelBox window() const;
    // Puts the window into the top left corner, at this size.
    void resizeWindow(int width, int height);
    // Rows of 0x00RRGGBB. The screen is black where there is no window.
    std::vector<std::uint32_t> pixels(const PixelBox& box) const;

    void movePointer(Point to);
    void click();
    void pressEscape();

private:
    Process server;
    std::string display;
    std::unique_ptr<struct _XDisplay, int (*)(_XDisplay*)> connection;
    std::optional<Process> windowManager;
};
