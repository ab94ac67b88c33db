/*
 * Turns the tree under a main timeline into the bytes of one FlatBuffers module. The walk goes
 * depth first: each picture, text, shape and video is replaced by an index into a pool of
 * different values, each symbol by an index into the list of written symbols, while a group's
 * children stay inline. Pools only collect references during the walk and are written after it, so
 * the source tree must stay unchanged until the bytes are out. All writes share one builder, which
 * allows no table or vector to be started inside another.
 */
#include <functional>
#include <unordered_map>

#include "module/module_file.h"
#include "module_generated.h"

namespace {

using flatbuffers::Offset;

// Equal values have equal hashes; that is all that Pool asks.
std::size_t hashOf(const Picture& picture) {
    // Pictures that share their svg but differ elsewhere fall into one bucket, where == tells them
    // apart.
    return std::hash<std::string>{}(picture.svg);
}
std::size_t hashOf(const Text& text) {
    return std::hash<std::string>{}(text.plain());
}
std::size_t hashOf(const Path& path) {
    std::size_t hash = 0;
    // Verbs are left out, and points such as (7, 0) and (0, 1) both count as 7; such collisions
    // cost time but never merge two paths.
    for (const Point point : path.points) hash = hash * 31 + std::hash<double>{}(point.x + 7 * point.y);
    return hash;
}
std::size_t hashOf(const Shape& shape) {
    return hashOf(shape.path) + shape.fill;
}
std::size_t hashOf(const Video& video) {
    return std::hash<std::string>{}(video.file);
}

// Numbers the different values that it is shown, in the order in which they first come.
template <class Kind>
class Pool {
public:
    // The map's key is the address of the caller's value, so that value must outlive the pool. The
    // size is read before anything is added and so is the next free index: A, B and a copy of A
    // give 0, 1 and 0.
    std::uint32_t indexOf(const Kind& value) {
        const auto [entry, isNew] = indices.try_emplace(&value, values.size());
        if (isNew) values.emplace_back(value);
        return entry->second;
    }

    // Its order is the numbering already handed out, so it must not be sorted or thinned.
    std::vector<std::reference_wrapper<const Kind>> values;

private:
    struct ByValue {
        std::size_t operator()(const Kind* value) const { return hashOf(*value); }
        // The address test spares a deep comparison when the same object comes again.
        bool operator()(const Kind* one, const Kind* other) const { return one == other || *one == *other; }
    };
    std::unordered_map<const Kind*, std::uint32_t, ByValue, ByValue> indices;
};

// Writes are sequenced by statements, never nested as sibling arguments, so that every compiler gives the same bytes.
class ModuleWriter {
public:
    // Serves one call per writer, since finishing the buffer closes the builder.
    std::vector<std::uint8_t> bytesOf(const Symbol& mainTimeline) {
        // Must come first, because this walk fills the pools that are listed next. The index is
        // not needed: the main timeline is recorded after all that it contains and so is the last
        // symbol.
        indexOf(mainTimeline);
        const auto allPictures = list<stored::Picture>(pictures.values);
        const auto allTexts = list<stored::Text>(texts.values);
        const auto allShapes = list<stored::Shape>(shapes.values);
        const auto allVideos = list<stored::Video>(videos.values);
        const auto allMasks = list<stored::Path>(masks.values);
        stored::FinishModuleBuffer(out, stored::CreateModule(out, allPictures, allTexts, allShapes, allVideos, allMasks,
                                                             out.CreateVector(symbols)));
        // Copied out, because the builder's memory goes when the writer does.
        return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
    }

private:
    static stored::Box convert(const Box& box) { return {box.x, box.y, box.width, box.height}; }
    static stored::Matrix convert(const Matrix& map) { return {map.xx, map.yx, map.xy, map.yy, map.dx, map.dy}; }

    Offset<flatbuffers::String> write(const std::string& text) {
        // Offset 0 makes the builder leave the field out. Equal strings are stored once.
        return text.empty() ? 0 : out.CreateSharedString(text);
    }

    // Finishes all elements before it starts the vector of their offsets, as the builder demands.
    // An empty list becomes offset 0, an absent field.
    template <class Table, class Values>
    Offset<flatbuffers::Vector<Offset<Table>>> list(const Values& values) {
        std::vector<Offset<Table>> tables;
        for (const auto& value : values) tables.push_back(write(value));
        return tables.empty() ? 0 : out.CreateVector(tables);
    }

    Offset<stored::Track> write(const Track& track) {
        // Keys go into the vector by value, not as offsets, so they need no writes of their own
        // beforehand.
        std::vector<stored::Key> keys;
        for (const Key& key : track.keys) keys.emplace_back(key.frame, key.value, static_cast<std::uint8_t>(key.ease));
        return stored::CreateTrackDirect(out, static_cast<std::uint8_t>(track.channel), &keys);
    }

    Offset<stored::Motion> write(const Motion& motion) {
        // The default pose without tracks takes no space in the file.
        if (motion == Motion{}) return 0;
        const Pose& pose = motion.pose;
        return stored::CreateMotion(out, pose.x, pose.y, pose.scaleX, pose.scaleY, pose.turn, pose.alpha, pose.drawn,
                                    list<stored::Track>(motion.tracks));
    }

    Offset<stored::Path> write(const Path& path) {
        std::vector<std::uint8_t> verbs;
        for (const Path::Verb verb : path.verbs) verbs.push_back(static_cast<std::uint8_t>(verb));
        std::vector<stored::Point> points;
        for (const Point point : path.points) points.emplace_back(point.x, point.y);
        return stored::CreatePathDirect(out, &verbs, &points);
    }

    Offset<stored::Picture> write(const Picture& picture) {
        const auto bounds = convert(picture.bounds);
        return stored::CreatePictureDirect(out, picture.name.c_str(), picture.svg.c_str(), &bounds);
    }

    Offset<stored::Run> write(const Text::Run& run) { return stored::CreateRun(out, write(run.text), run.colour); }

    Offset<stored::Text> write(const Text& text) {
        const auto bounds = convert(text.bounds);
        return stored::CreateText(out, list<stored::Run>(text.runs), text.size, &bounds);
    }

    Offset<stored::Shape> write(const Shape& shape) {
        return stored::CreateShapeDirect(out, write(shape.path), shape.fill, shape.stroke, shape.strokeWidth,
                                         shape.dashes.empty() ? nullptr : &shape.dashes);
    }

    Offset<stored::Video> write(const Video& video) {
        const auto picture = convert(video.picture);
        return stored::CreateVideo(out, write(video.file), static_cast<std::uint8_t>(video.skin), video.startsByItself,
                                   &picture, video.radius);
    }

    Offset<stored::Label> write(const std::pair<const std::string, int>& label) {
        return stored::CreateLabel(out, write(label.first), label.second);
    }

    // The index counts within the list that the kind names; for a group it means nothing. A symbol
    // seen for the first time is written here with its whole subtree, so this must run before the
    // placement's own table is started.
    std::pair<stored::Kind, std::uint32_t> contentOf(const Placement& placement) {
        if (const auto* picture = placement.as<Picture>()) return {stored::Kind::Picture, pictures.indexOf(*picture)};
        if (const auto* text = placement.as<Text>()) return {stored::Kind::Text, texts.indexOf(*text)};
        if (const auto* shape = placement.as<Shape>()) return {stored::Kind::Shape, shapes.indexOf(*shape)};
        if (const auto* video = placement.as<Video>()) return {stored::Kind::Video, videos.indexOf(*video)};
        if (const auto* symbol = placement.as<Symbol>()) return {stored::Kind::Symbol, indexOf(*symbol)};
        return {stored::Kind::Group, 0};
    }

    Offset<stored::Placement> write(const Placement& placement) {
        const auto [kind, index] = contentOf(placement);
        const Group* group = placement.group();
        const auto children = group ? list<stored::Placement>(group->children) : 0;
        // Since 0 is the first mask's index, -1 stands for none. Groups with equal masks share one
        // entry.
        const int mask = group && group->mask ? static_cast<int>(masks.indexOf(*group->mask)) : -1;
        const auto name = write(placement.name), ridesOn = write(placement.ridesOn);
        const auto motion = write(placement.motion), arrival = write(placement.arrival);
        const auto overLift = convert(placement.overLift), downLift = convert(placement.downLift);
        // By now every nested part is finished. A lift equal to the default matrix is passed as
        // null and left out.
        return stored::CreatePlacement(out, kind, index, children, mask, name, placement.first, placement.last,
                                       placement.visible, motion, placement.shownIn, ridesOn,
                                       placement.overLift == Matrix{} ? nullptr : &overLift,
                                       placement.downLift == Matrix{} ? nullptr : &downLift, arrival);
    }

    // Symbols are told apart by address, not by value as in Pool: one object placed twice is
    // written once. It gets its number only after its children, so inner symbols come lower: a
    // main timeline that places A, which places B, gives B 0, A 1 and itself 2. For the same
    // reason no symbol may contain itself.
    std::uint32_t indexOf(const Symbol& symbol) {
        if (const auto known = symbolIndices.find(&symbol); known != symbolIndices.end()) return known->second;
        const auto children = list<stored::Placement>(symbol.children);
        const auto labels = list<stored::Label>(symbol.labels);
        const auto stops = symbol.stops.empty() ? 0 : out.CreateVector(symbol.stops);
        symbols.push_back(
            stored::CreateSymbol(out, write(symbol.className), symbol.button, symbol.frames, labels, stops, children));
        return symbolIndices[&symbol] = symbols.size() - 1;
    }

    flatbuffers::FlatBufferBuilder out;
    Pool<Picture> pictures;
    Pool<Text> texts;
    Pool<Shape> shapes;
    Pool<Video> videos;
    Pool<Path> masks;
    std::vector<Offset<stored::Symbol>> symbols;
    std::unordered_map<const Symbol*, std::uint32_t> symbolIndices;
};

}  // namespace

std::vector<std::uint8_t> writeModule(const Symbol& mainTimeline) {
    return ModuleWriter{}.bytesOf(mainTimeline);
}
