#pragma once

#include <functional>
#include <map>
#include <string>

#include "art/pictures.h"
#include "art/puppet.h"
#include "scene/handwriting.h"
#include "scene/kit.h"
#include "scene/theme.h"
#include "voices/recordings.h"

using Cast = std::map<std::string, Puppet>;

// What one module's scenes are made of.
struct Studio {
    const Pictures& pictures;
    const Cast& cast;
    const Handwriting& handwriting;
    Kit kit;
    Theme theme;
    // Throws a ContentError where the line has no recording.
    std::function<Recording(const Line&)> recordingOf;
};
