/*
 * Turns a film into MP4 bytes, and into a fingerprint of all that goes into them. shoot paints the
 * scene at each picture's time onto one canvas, converts only the parts that changed and passes
 * the result to the writer, which got the mixed soundtrack at the start.
 */
#include "film/film.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/files.h"
#include "film/mp4_writer.h"
#include "film/soundtrack.h"
#include "module/module_file.h"
#include "paint/painter.h"
#include "runtime/marks.h"

namespace {

// A still scene is repeated this often, so that a player which seeks finds a picture near by.
constexpr int longestHold = Mp4Writer::picturesPerSecond / 2;

// Moves the shown box to the origin, then scales it. With a box at (100, 50) of 640 by 360 and a
// film of 1280 by 720, (100, 50) goes to (0, 0) and (740, 410) to (1280, 720).
Matrix viewOf(const Film& film) {
    return Matrix{.xx = film.width / film.shown.width, .yy = film.height / film.shown.height} *
           Matrix::translation({-film.shown.x, -film.shown.y});
}

}  // namespace

std::string fingerprint(const Film& film) {
    std::ostringstream all;
    // Hexadecimal floats are exact, so even the smallest change to a number changes the text.
    all << std::hexfloat << FILM_CODE_HASH << ' ' << film.width << ' ' << film.height;
    for (const double number : {film.shown.x, film.shown.y, film.shown.width, film.shown.height, film.length})
        all << ' ' << number;
    // The recording's bytes count, not its path.
    for (const Film::Cue& cue : film.soundtrack) all << ' ' << cue.start << ' ' << fingerprint(readFile(cue.recording));
    const std::vector<std::uint8_t> scene = writeModule(film.scene);
    all.write(reinterpret_cast<const char*>(scene.data()), std::ssize(scene));
    return fingerprint(all.view());
}

std::string shoot(const Film& film) {
    // The small amount taken off absorbs rounding errors: 2.5 s is 60 pictures, even if the
    // product comes out a hair above 60. There is at least one picture.
    const int pictures = std::max(1, static_cast<int>(std::ceil(film.length * Mp4Writer::picturesPerSecond - 1e-6)));
    Mp4Writer writer{film.width, film.height,
                     mixSoundtrack(film.soundtrack, static_cast<double>(pictures) / Mp4Writer::picturesPerSecond)};
    YuvPicture picture{film.width, film.height};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(film.width) * film.height);
    const Canvas canvas{.pixels = pixels.data(), .width = film.width, .height = film.height, .stride = film.width};
    Painter painter;

    for (int number = 0; number < pictures; ++number) {
        // Frames count from 1, so picture 0 shows frame 1, and picture 24 the frame one second
        // later.
        const double frame = 1 + static_cast<double>(number) * framesPerSecond / Mp4Writer::picturesPerSecond;
        const auto changed = painter.paint(marksOf(film.scene, frame), canvas, viewOf(film), film.shown);
        // An unchanged picture is skipped and the one before it lasts longer. Pictures 0, 12, 24
        // and so on are still written, and so is the last, which gives the film its full length.
        if (changed.empty() && number % longestHold != 0 && number != pictures - 1) continue;
        picture.update(canvas, changed);
        writer.add(picture, number);
    }
    return writer.finish();
}
