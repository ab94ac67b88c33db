#pragma once

#include <functional>
#include <memory>

#include "runtime/services.h"

// A movie that cannot be opened yet. It remembers what it is told, and becomes the movie that `open` gives (or an ended
// one, if that is null) the first time that it is used after `canOpen` has turned true.
std::shared_ptr<Movie> deferredMovie(std::function<bool()> canOpen, std::function<std::shared_ptr<Movie>()> open);
