/*
 * Checks a take against the frames that show it, and turns it into a film, a still and a player on
 * the board. addPlayer cuts the scene to the take, hands the film to the workshop, and files under
 * the same name the still that inPlaceOf lays where the player's picture will be.
 */
#include "layout/take.h"

#include <cmath>

#include "base/words.h"
#include "look/video_frame.h"
#include "scene/drawing.h"

namespace {

// Films are made for a screen 1080 high.
constexpr double filmScale = 1.5;

int evenPixels(double length) {
    return 2 * static_cast<int>(std::lround(length / 2));
}

}  // namespace

void checkLength(const Take& take) {
    // Both end frames count, hence the 1: frames 10 to 33 are 24 frames.
    const double room = (take.frames.last - take.frames.first + 1.0) / framesPerSecond;
    if (take.seconds() > room)
        take.entry.fail("this video is " + printed(take.seconds() - room + 0.05) + " s longer than the " +
                        printed(room) + " s of its frames; shorten its lines or its cues");
}

Placement inPlaceOf(const Video& video, const Box& view, std::vector<Placement> things) {
    // The width alone sets the scale; whatever then hangs over the picture's height is cut off by
    // the mask.
    const double scale = video.picture.width / view.width;
    const Point origin = Point{video.picture.x, video.picture.y} - Point{view.x, view.y} * scale;
    Placement scene = moved(grouped(std::move(things)), origin, scale);
    if (video.skin == Video::Skin::Small)
        return masked({std::move(scene)}, Path::rectangle(video.picture, video.radius));
    Placement framed = grouped({videoFrame(video.picture), masked({std::move(scene)}, Path::rectangle(video.picture))});
    for (Shape& corner : videoFrameCorners(video.picture)) framed.group()->children.push_back(place(std::move(corner)));
    return framed;
}

void addPlayer(Board& board, const Scene& scene, const Take& take, Video video, const Box& view,
               const std::string& name) {
    Workshop& shop = board.shop;
    video.file = "video/" + shop.module + "/" + shop.page.name + "-" + name + ".mp4";
    // One with a full skin may come to fill the screen.
    const double width =
        video.skin == Video::Skin::Full ? 720 * view.width / view.height : video.picture.width * filmScale;
    // The 2 makes room for the last frame and for the fraction that the cast drops: a span of 24.5
    // gives 26 frames.
    Film film{.file = video.file,
              .scene = {.frames = static_cast<int>(take.to - take.from) + 2, .children = scene.cut(take.from, take.to)},
              .shown = view,
              .width = evenPixels(width),
              .height = evenPixels(width * view.height / view.width),
              .length = take.seconds()};
    for (const auto& [recording, frame] : take.spoken)
        film.soundtrack.push_back({recording, (frame - take.from) / framesPerSecond});
    shop.films.push_back(std::move(film));
    // The still needs the file and the picture of `video`, so it is made before that is moved
    // away.
    shop.posters[video.file] = inPlaceOf(video, view, scene.stillAt(take.from));
    board.add(place(std::move(video)), take.frames);
}
