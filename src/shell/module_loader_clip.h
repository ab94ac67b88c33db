#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clip_classes.h"

// The state of a clip that shows another module as its child. Every instance loads its module afresh.
struct ModuleLoaderClip {
    // The child that most loaders place under their module, and that no code touches.
    static constexpr std::string_view placedChild = "loader_1";

    std::uint64_t myLoader = 0;
    std::string myRequest;
};

// Makes `clip` a ModuleLoaderClip of `module`.
ClipClass& addModuleLoader(ClipClass& clip, std::string_view module);
