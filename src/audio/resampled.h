#pragma once

#include <memory>

#include "audio/sound.h"

// `source`, whose samples in truth come at `rate` a second, at `samplesPerSecond`.
[[nodiscard]] std::unique_ptr<Sound> resampled(std::unique_ptr<Sound> source, std::int64_t rate);
