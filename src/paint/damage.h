#pragma once

#include <vector>

#include "paint/pixel_box.h"

// What has to be repainted, as a few boxes.
class Damage {
public:
    void add(PixelBox box);
    const std::vector<PixelBox>& boxes() const { return held; }

private:
    std::vector<PixelBox> held;
};
