#pragma once

#include <string>

#include "command/sources.h"
#include "scratch/scratch_folder.h"

// The course's art, kit and recordings, in a scratch folder where a test writes its own lesson.
class Draft {
public:
    // Its title has a start button and a video up to frame 31, and its slide 3 a board of four cards.
    static inline const std::string lesson = "Unit_2_1_3";

    Draft();

    // The pages begin on line 4 of the file.
    void write(const std::string& pages, const std::string& module = lesson) const;
    // With every word half a second long, whether it is recorded or not.
    BuiltModule layOut(const std::string& module = lesson) const;

    const ScratchFolder folder;
    const Sources sources;
};
