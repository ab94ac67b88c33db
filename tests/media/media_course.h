#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "runtime/video_player.h"
#include "support/test_course.h"

using Frames = std::vector<int>;
using Lines = TestCourse::Lines;

// What a clip did until it came to rest.
struct Playthrough {
    int stopFrame = 0;
    Frames soundStops;  // the frames on which all sounds were stopped
    int players = 0;    // how many of its own it showed

    bool operator==(const Playthrough&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Playthrough& run);
};

// A lesson, turned to the slide that shows a media clip. The events of the way there are forgotten.
class MediaCourse : public TestCourse {
public:
    MediaCourse(std::string_view module, std::string_view path, const std::filesystem::path& folder = builtCourse());

    // The clip's own VideoPlayers, bottom first.
    std::vector<Instance*> players(std::string_view path);
    // Of the clip's only player.
    VideoStatus video(std::string_view path);
    // Follows the clip from the present frame, and the events not yet forgotten, to its stop.
    Playthrough playThrough(std::string_view path);
    // Turns one slide back, and forward again until that instance shows.
    void leaveAndComeBack(std::string_view path);
};
