#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "paint/pixel_box.h"
#include "runtime/marks.h"

// Opaque pixels to paint on, 0x00RRGGBB each.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // in pixels
};

// Paints marks. Each thread needs its own.
class Painter {
public:
    Painter();
    ~Painter();

    // Brings the canvas, on which `view` shows the part `shown` of the stage, from the last marks to these, and says
    // which boxes it changed. All of it is painted the first time, after forget(), and for another canvas or view.
    // The stage is white where no mark lies, and the canvas black outside it.
    std::vector<PixelBox> paint(const Marks& marks, const Canvas& canvas, const Matrix& view,
                                const Box& shown = stageArea);
    // Also lets go of the last marks, and so of any movie among them.
    void forget();
    // Frees the bitmaps of all that is no longer on the canvas.
    void tidy();

private:
    struct State;
    std::unique_ptr<State> state;
};
