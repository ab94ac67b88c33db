// Where an instance lies, and what the pointer finds there.

#include <ranges>

#include "runtime/clip.h"
#include "runtime/instance.h"
#include "runtime/stage.h"

// Takes the motion at the frame the holder is painting, or at frame 1 without a holder. A moved
// instance loses only the x and y of that motion; the rest of the pose still follows it.
Pose Instance::poseAt(double fraction) const {
    Pose pose = placement().motion.at(holder() ? holder()->paintedFrame(fraction) : 1);
    if (movedTo) {
        pose.x = movedTo->x;
        pose.y = movedTo->y;
    }
    return pose;
}

Point Instance::position() const {
    const Pose pose = poseAt(0);
    return {pose.x, pose.y};
}

Matrix Instance::toStage() const {
    // The full-screen instance gets the identity and ends the climb, so everything below it is
    // measured from its own origin, just as paint() draws it.
    if (stage().fullScreen() == this) return {};
    return parent() ? parent()->toStage() * toParent() : toParent();
}

Point Instance::fromStage(Point point) const {
    // A matrix without an inverse, such as one scaled to zero width, hands the point back
    // unchanged.
    return toStage().inverse().value_or(Matrix{})(point);
}

const Path* Instance::mask() const {
    const Group* group = placement().group();
    return group ? group->mask.get() : nullptr;
}

// Whether it counts in its parent's box and hit test.
bool Instance::solid() const {
    return shown && isShownIn(placement(), Look::Up);
}

Box Instance::stageBox() const {
    const Matrix matrix = toStage();
    const Box box = boxUnder(matrix);
    // Even with nothing to enclose, the result keeps a place: a box of no size at the instance's
    // origin on the stage.
    return box.empty() ? Box{matrix.dx, matrix.dy, 0, 0} : box;
}

Box Instance::boxUnder(const Matrix& matrix) const {
    const Box own = ownBounds();
    Box box = own.empty() ? Box{} : matrix(own);
    for (const auto& each : owned)
        if (each->solid()) box = box.united(each->boxUnder(matrix * each->toParent()));
    return mask() ? box.intersected(matrix(mask()->bounds())) : box;
}

Instance* Instance::targetAt(Point point, const Instance* assumed) {
    return shown ? find({point, assumed}, toStage(), nullptr) : nullptr;
}

Instance* Instance::find(const Search& search, const Matrix& matrix, Instance* nearestTarget) {
    // Art inside a target answers for that target, and a target nested deeper takes over from the
    // outer one.
    if (isTarget() || this == search.assumed) nearestTarget = this;
    const std::optional<Matrix> inward = matrix.inverse();
    if (!inward) return nullptr;
    const Point point = (*inward)(search.point);

    Instance* found = nullptr;
    // Children are painted first to last, so the search runs backwards to meet the topmost first.
    for (const auto& each : std::views::reverse(owned)) {
        // A childless instance that is no target, with none above it, could return nothing but
        // null, so it is skipped.
        const bool mayTakePointer =
            nearestTarget || !each->owned.empty() || each->isTarget() || each.get() == search.assumed;
        if (mayTakePointer && each->solid()) found = each->find(search, matrix * each->toParent(), nearestTarget);
        if (found) break;
    }
    if (!found && nearestTarget && ownArtContains(point)) found = nearestTarget;
    // The mask comes last, because it is the dearest test.
    return found && (!mask() || mask()->contains(point)) ? found : nullptr;
}
