// The instances that are only art, and the choice among all kinds.

#include <optional>

#include "runtime/clip.h"
#include "runtime/instance.h"
#include "runtime/video_player.h"

namespace {

// The fallback for a placement with none of the other contents. Reporting Shape lets Stage::tick()
// pass over it without a cast.
class GroupInstance final : public Instance {
public:
    using Instance::Instance;

    Kind kind() const override { return Kind::Shape; }
};

// A Picture or a Text. The pointer finds it anywhere in its bounds.
template <class Art, Instance::Kind artKind>
class BoundedInstance final : public Instance {
public:
    using Instance::Instance;

    Kind kind() const override { return artKind; }

private:
    Box ownBounds() const override { return placement().template as<Art>()->bounds; }
};

class ShapeInstance final : public Instance {
public:
    using Instance::Instance;

    Kind kind() const override { return Kind::Shape; }

private:
    Box ownBounds() const override {
        // Worked out on the first call and kept, which is why the field is mutable in a const
        // method.
        if (!bounds) bounds = shape.bounds();
        return *bounds;
    }

    bool ownArtContains(Point point) const override {
        if (!ownBounds().contains(point)) return false;
        // With a stroke alone, the inside of the outline is a hole for the pointer. A shape with
        // neither fill nor stroke still counts inside its path, although addArt() paints no mark
        // for it.
        const bool strokeOnly = shape.stroke && !shape.fill;
        if (!strokeOnly && shape.path.contains(point)) return true;
        // The stroke lies half to each side of the path: with a width of 6, points up to 3 away
        // are hits.
        return shape.stroke && shape.path.distanceTo(point) <= shape.strokeWidth / 2;
    }

    // Dereferenced without a check, so this class must be built only for a placement that holds a
    // Shape, as makeInstance() ensures.
    const Shape& shape = *placement().as<Shape>();
    mutable std::optional<Box> bounds;  // dear to work out, and never needed for most shapes
};

}  // namespace

// Each branch returns, so the site is moved from just once, and the placement is read only before
// that.
std::unique_ptr<Instance> makeInstance(Instance::Site site) {
    using Kind = Instance::Kind;
    const Placement& placement = *site.placement;
    if (placement.as<Symbol>()) return std::make_unique<Clip>(std::move(site));
    if (placement.as<Picture>()) return std::make_unique<BoundedInstance<Picture, Kind::Picture>>(std::move(site));
    if (placement.as<Text>()) return std::make_unique<BoundedInstance<Text, Kind::Text>>(std::move(site));
    if (placement.as<Shape>()) return std::make_unique<ShapeInstance>(std::move(site));
    if (placement.as<Video>()) return makeVideoPlayer(std::move(site));
    return std::make_unique<GroupInstance>(std::move(site));
}
