/*
 * Opens a video's movie, seeks to evenly spaced times and gathers the pictures into strips that
 * fit a sheet's width. The kind of video sets the width of a still, and kind and length set their
 * number.
 */
#include "stills.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "video/movie_files.h"

namespace {

// The guide's strip along the foot of the stage would be unreadable at the usual size.
bool isGuideStrip(const Video& video) {
    return video.file.ends_with("guide.mp4");
}

int stillCount(const Video& video, double seconds) {
    if (isGuideStrip(video)) return 2;
    // The bounds are exclusive: exactly 14 seconds gives 6 stills, exactly 4 gives 3.
    return seconds > 14 ? 12 : seconds > 4 ? 6 : 3;
}

std::string labelOf(const Video& video, double seconds) {
    std::ostringstream label;
    label << std::filesystem::path(video.file).filename().string() << ", " << std::fixed << std::setprecision(1)
          << seconds << " s";
    return label.str();
}

}  // namespace

std::vector<Strip> stillsOf(const std::filesystem::path& courseFolder, const Video& video) {
    Mixer mixer{courseFolder};
    MovieFiles files{courseFolder, mixer};
    const std::shared_ptr<Movie> movie = files.open(video.file);
    if (!movie) return {};

    const int width = isGuideStrip(video) ? 480 : 320;
    const int height = static_cast<int>(std::lround(width * video.picture.height / video.picture.width));
    const int count = stillCount(video, movie->duration());
    std::vector<Strip> strips;
    for (int index = 0; index < count; ++index) {
        // Three stills fall at 0.2, 0.6 and 1.0 of the length: the first stands half a step in,
        // the last at the very end.
        movie->seek(movie->duration() * (index + 0.5) / (count - 0.5));
        const Pixels picture = movie->picture(width, std::min(height, sheetHeight / 2));
        // One picture that cannot be had discards the stills already taken.
        if (!picture.data) return {};
        // At a width of 320 six stills fill a sheet, so twelve make two strips. Index 0 opens the
        // first, so back() has a strip to return.
        if (index % (sheetWidth / width) == 0)
            strips.push_back({.label = labelOf(video, movie->duration()) + (index > 0 ? ", second half" : "")});
        strips.back().pictures.emplace_back(picture);
    }
    return strips;
}
