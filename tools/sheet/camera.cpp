/*
 * Paints the stage's marks onto a canvas of fixed size and gives back a copy. A sketch leaves out
 * what changes in a video by itself, so that two sketches can be compared: the movie's picture is
 * swapped before painting, and the bar is painted over afterwards.
 */
#include "camera.h"

#include "runtime/clip.h"

namespace {

Image painted(const Marks& marks, Painter& painter, Image& image) {
    painter.paint(marks, image.canvas(), Matrix::scaling(image.width / stageArea.width));
    return image;
}

// The knob of a VideoPlayer's bar moves all the time, and tells nothing.
void blankBar(const Instance& instance, Image& sketch) {
    const Video* video = instance.placement().as<Video>();
    if (!video || video->skin != Video::Skin::Full) return;
    // The bar lies right below the movie's picture, in the instance's own coordinates.
    const Box bar{video->picture.x, video->picture.bottom(), video->picture.width, Video::barHeight};
    // Cut to the stage, as paste() needs all of it to lie inside the sketch.
    const Box box = Matrix::scaling(sketch.width / stageArea.width)(instance.toStage()(bar).intersected(stageArea));
    if (box.empty()) return;
    sketch.paste({static_cast<int>(box.width), static_cast<int>(box.height)}, static_cast<int>(box.x),
                 static_cast<int>(box.y));
}

}  // namespace

Image Camera::picture() {
    return painted(stage.marks(), picturePainter, pictureCanvas);
}

Image Camera::sketch() {
    static const auto unseen = std::make_shared<const Shape>(Shape{.path = Path::rectangle({0, 0, 1, 1})});
    Marks marks = stage.marks();
    for (Mark& mark : marks)
        if (std::holds_alternative<Mark::MoviePicture>(mark.content)) mark.content = unseen;
    Image sketch = painted(marks, sketchPainter, sketchCanvas);
    stage.root()->walk([&](const Instance& each) { blankBar(each, sketch); });
    return sketch;
}
