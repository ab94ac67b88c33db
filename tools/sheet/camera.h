#pragma once

#include "driver/image.h"
#include "runtime/stage.h"

// Paints the stage as it is now.
class Camera {
public:
    explicit Camera(Stage& stage) : stage(stage) {}

    Image picture();
    // Small, and without the pictures and bars of videos.
    Image sketch();

private:
    Stage& stage;
    Painter picturePainter, sketchPainter;
    Image pictureCanvas{640, 360}, sketchCanvas{320, 180};
};
