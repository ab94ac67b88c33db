/*
 * Describes an instance and those below it as nested JSON. nodeOf() starts with the fields that
 * belong to the instance's kind, adds those that all kinds share, and then calls itself for the
 * children.
 */
#include "tree.h"

#include "player/slide_navigator.h"
#include "runtime/clip.h"
#include "runtime/loader.h"
#include "runtime/video_player.h"

namespace {

using Kind = Instance::Kind;

Json clipFields(const Clip& clip) {
    Json fields{{"kind", "clip"},
                {"class", clip.layout().className},
                {"frame", clip.frame()},
                {"frames", clip.layout().frames},
                {"running", clip.running()}};
    // These two keys are missing, not null, where they do not apply, so a reader must look before
    // it takes them.
    if (clip.isMainTimeline()) fields["module"] = clip.module();
    if (const auto* lesson = clip.findState<SlideNavigator>()) fields["slide_jamping"] = lesson->page();
    return fields;
}

Json buttonFields(Look look) {
    return {{"kind", "button"}, {"state", look == Look::Down ? "down" : look == Look::Over ? "over" : "up"}};
}

Json videoFields(const VideoStatus& video) {
    return {{"kind", "video"},
            {"file", video.file},
            {"position", video.position},
            {"duration", video.duration},
            {"paused", video.paused},
            {"muted", video.muted},
            {"volume", video.volume},
            {"fullScreen", video.fullScreen}};
}

Json fieldsOfKind(const Instance& instance) {
    switch (instance.kind()) {
        case Kind::Clip: return clipFields(static_cast<const Clip&>(instance));
        case Kind::Button: return buttonFields(instance.look());
        case Kind::Loader: return {{"kind", "loader"}, {"request", static_cast<const Loader&>(instance).request()}};
        case Kind::Video: return videoFields(videoStatusOf(instance));
        case Kind::Picture: return {{"kind", "picture"}, {"picture", instance.placement().as<Picture>()->name}};
        case Kind::Text: return {{"kind", "text"}, {"text", instance.placement().as<Text>()->plain()}};
        // Leaves the switch for the return below it, which would also answer for a kind that has
        // no case here.
        case Kind::Shape: break;
    }
    return {{"kind", "shape"}};
}

}  // namespace

Json nodeOf(const Instance& instance) {
    const Point position = instance.position();
    const Box box = instance.stageBox();
    Json node = fieldsOfKind(instance);
    node["id"] = instance.id();
    node["name"] = instance.name();
    node["visible"] = instance.visible();
    node["x"] = position.x;
    node["y"] = position.y;
    node["box"] = {box.x, box.y, box.width, box.height};
    // The reference points into the node, whose keys an ordered_json holds in a vector. Another
    // key added to the node after this could move them and leave the reference dangling, so the
    // children come last.
    Json& children = node["children"] = Json::array();
    // A child that the present look does not show is left out with all that is below it.
    for (const auto& child : instance.children())
        if (child->shownInLook()) children.push_back(nodeOf(*child));
    return node;
}
