/*
 * Turns the bytes of a module file into a Symbol tree, or refuses them. unpack() limits the size,
 * aligns and verifies the buffer, and then ModuleReader copies each kind of value onto a Shelf,
 * where it is checked and from which placements take it by index. Symbols come last and in file
 * order, and the final one is the main timeline. Along the way a memory budget and an Expansion
 * for each symbol bound what a small file can grow into. Failures travel as a Flaw, which the
 * public functions turn into null or a message.
 */
#include <fstream>

#include "module/flaw.h"
#include "module/layout_checks.h"
#include "module/module_file.h"
#include "module_generated.h"

namespace {

constexpr std::size_t largestFile = 16 << 20;
// A file can point to the same bytes many times over, so what it unpacks to has a limit of its own.
constexpr std::size_t memoryAllowedPerByte = 64, mostMemory = 128 << 20;
constexpr int deepestNesting = 48;
constexpr std::size_t heaviestLayout = 250'000;

// What something comes to once every symbol inside it is built, on all frames at once.
struct Expansion {
    std::size_t weight = 0;  // one for each instance, and more for those that are dear to paint
    int depth = 0;

    // Each use of a child counts in full, even though the value itself is shared. If each symbol
    // places the one before it twice, starting from a weightless leaf, the weights run 2, 6, 14
    // and so on, and the 17th symbol, at 262,142, is refused. Testing after each addition keeps
    // the sums far from overflow.
    void add(const Expansion& child) {
        weight += 1 + child.weight;
        depth = std::max(depth, 1 + child.depth);
        demand(weight <= heaviestLayout, "the layout expands to too many instances");
        demand(depth <= deepestNesting, "the layout nests too deeply");
    }
};

std::size_t weightOf(const Path& path) {
    // Whole division, so a path of fewer than 16 points adds nothing beyond the 1 that add()
    // counts for the instance.
    return path.points.size() / 16;
}
std::size_t weightOf(const Picture& picture) {
    return picture.svg.size() / 4096;
}
std::size_t weightOf(const Text& text) {
    return text.plain().size() / 16;
}
std::size_t weightOf(const Shape& shape) {
    return weightOf(shape.path) + (shape.dashes.empty() ? 0 : 20);
}
std::size_t weightOf(const Video&) {
    // With the instance itself a video costs 1001, so a layout can hold at most 249 of them.
    return 1000;
}

// The values of one kind that placements refer to by index.
template <class Kind>
class Shelf {
public:
    // Checks the value before storing it, so whatever take() hands out has passed its check.
    void add(Kind value, Expansion expansion) {
        check(value);
        entries.emplace_back(std::make_shared<const Kind>(std::move(value)), expansion);
    }

    // Charges the parent for the value as well as returning it. A symbol is shelved only after its
    // own children are read, so the index test also rules out a symbol that contains itself,
    // directly or through others.
    std::shared_ptr<const Kind> take(std::size_t index, Expansion& parent) const {
        demand(index < entries.size(), "a placement refers to something that does not come before it");
        parent.add(entries[index].second);
        return entries[index].first;
    }

    std::shared_ptr<const Kind> last() const { return entries.empty() ? nullptr : entries.back().first; }

private:
    std::vector<std::pair<std::shared_ptr<const Kind>, Expansion>> entries;
};

class ModuleReader {
public:
    // A file of 1,000 bytes may unpack to 64,000; from 2 MiB upwards the fixed limit applies.
    explicit ModuleReader(std::size_t fileSize) : memoryLeft(std::min(memoryAllowedPerByte * fileSize, mostMemory)) {}

    std::shared_ptr<const Symbol> mainTimelineOf(const stored::Module& module) {
        // The pictures, texts, shapes, videos and masks must be on their shelves before any symbol
        // is read, because placements look them up at once.
        fill(pictures, module.pictures());
        fill(texts, module.texts());
        fill(shapes, module.shapes());
        fill(videos, module.videos());
        fill(masks, module.masks());
        demand(module.symbols() && module.symbols()->size() > 0, "there is no main timeline");
        for (const stored::Symbol* symbol : *module.symbols()) shelve(*symbol);
        return symbols.last();
    }

private:
    void spend(std::size_t bytes) {
        // Comparing before subtracting keeps the unsigned budget from wrapping round.
        demand(bytes <= memoryLeft, "it unpacks to too much memory");
        memoryLeft -= bytes;
    }

    // Copies a stored vector into one of our own values; an absent vector gives an empty list.
    // `more` is passed to each read(), which is how placements receive the Expansion of their
    // parent.
    template <class Value, class Stored, class... More>
    std::vector<Value> list(const flatbuffers::Vector<Stored>* stored, More&... more) {
        std::vector<Value> values;
        if (!stored || stored->size() == 0) return values;
        // The verifier aligns a vector by its length field alone.
        demand(reinterpret_cast<std::uintptr_t>(stored->Data()) % alignof(std::remove_pointer_t<Stored>) == 0,
               "a list is misaligned");
        // Charged before the memory is reserved, so an oversized list is refused without being
        // allocated.
        spend(stored->size() * sizeof(Value));
        values.reserve(stored->size());
        for (const auto item : *stored) {
            // FlatBuffers yields strings, structs and tables as pointers and scalars as plain
            // values. The former go to the matching read(), the latter are only cast.
            if constexpr (std::is_pointer_v<decltype(item)>)
                values.push_back(read(*item, more...));
            else
                values.push_back(static_cast<Value>(item));
        }
        return values;
    }

    template <class Kind, class Stored>
    void fill(Shelf<Kind>& shelf, const flatbuffers::Vector<Stored>* stored) {
        for (Kind& value : list<Kind>(stored)) {
            // Weighed before the move below, which may leave the value empty.
            const Expansion expansion{.weight = weightOf(value)};
            shelf.add(std::move(value), expansion);
        }
    }

    std::string read(const flatbuffers::String* text) {
        if (!text) return {};
        // The list that holds a string pays only for the string object, so its characters are
        // charged here.
        spend(text->size());
        return text->str();
    }

    static Point read(const stored::Point& point) { return {point.x(), point.y()}; }
    static Box read(const stored::Box& box) { return {box.x(), box.y(), box.width(), box.height()}; }
    // The cast accepts any stored number; check() on the finished placement refuses an unknown
    // ease.
    static Key read(const stored::Key& key) { return {key.frame(), key.value(), Ease{key.ease()}}; }
    // An absent matrix stands for the identity, and an absent motion below for a default Motion.
    static Matrix read(const stored::Matrix* map) {
        return map ? Matrix{map->xx(), map->yx(), map->xy(), map->yy(), map->dx(), map->dy()} : Matrix{};
    }

    Track read(const stored::Track& track) { return {Channel{track.channel()}, list<Key>(track.keys())}; }
    Path read(const stored::Path& path) { return {list<Path::Verb>(path.verbs()), list<Point>(path.points())}; }
    Text::Run read(const stored::Run& run) { return {read(run.text()), run.colour()}; }
    Text read(const stored::Text& text) { return {list<Text::Run>(text.runs()), text.size(), read(*text.bounds())}; }
    std::pair<std::string, int> read(const stored::Label& label) { return {read(label.name()), label.frame()}; }

    Motion read(const stored::Motion* motion) {
        if (!motion) return {};
        return {.pose = {motion->x(), motion->y(), motion->scale_x(), motion->scale_y(), motion->turn(),
                         motion->alpha(), motion->drawn()},
                .tracks = list<Track>(motion->tracks())};
    }

    Picture read(const stored::Picture& picture) {
        return {read(picture.name()), read(picture.svg()), read(*picture.bounds())};
    }

    Shape read(const stored::Shape& shape) {
        return {read(*shape.path()), shape.fill(), shape.stroke(), shape.stroke_width(), list<double>(shape.dashes())};
    }

    Video read(const stored::Video& video) {
        return {read(video.file()), Video::Skin{video.skin()}, video.starts_by_itself(), read(*video.picture()),
                video.radius()};
    }

    // The children and the mask are summed in an Expansion of their own, and the group then counts
    // as one more instance and one more level. A group of two weightless pictures adds 3 to its
    // parent.
    Group groupOf(const stored::Placement& placement, Expansion& parent) {
        Expansion inside;
        Group group{.children = list<Placement>(placement.children(), inside)};
        // A negative index means that the group has no mask.
        if (placement.mask() >= 0) group.mask = masks.take(placement.mask(), inside);
        parent.add(inside);
        return group;
    }

    Placement::Content contentOf(const stored::Placement& placement, Expansion& parent) {
        switch (placement.kind()) {
            case stored::Kind::Group: return groupOf(placement, parent);
            case stored::Kind::Picture: return pictures.take(placement.index(), parent);
            case stored::Kind::Text: return texts.take(placement.index(), parent);
            case stored::Kind::Shape: return shapes.take(placement.index(), parent);
            case stored::Kind::Video: return videos.take(placement.index(), parent);
            case stored::Kind::Symbol: return symbols.take(placement.index(), parent);
        }
        // Reached when the stored kind is none of the enumerators above.
        throw Flaw("a placement is of an unknown kind");
    }

    Placement read(const stored::Placement& stored, Expansion& parent) {
        Placement placement{.content = contentOf(stored, parent),
                            .name = read(stored.name()),
                            .first = stored.first(),
                            .last = stored.last(),
                            .visible = stored.visible(),
                            .motion = read(stored.motion()),
                            .shownIn = stored.shown_in(),
                            .ridesOn = read(stored.rides_on()),
                            .overLift = read(stored.over_lift()),
                            .downLift = read(stored.down_lift()),
                            .arrival = read(stored.arrival())};
        // Covers the placement's own fields only. Its content was checked on its shelf or, for a
        // group, child by child as the list was read.
        check(placement);
        return placement;
    }

    void shelve(const stored::Symbol& stored) {
        // Symbols are shelved one at a time and not through list(), so their fixed size is charged
        // here.
        spend(sizeof(Symbol));
        const auto labels = list<std::pair<std::string, int>>(stored.labels());
        Expansion expansion;
        Symbol symbol{.className = read(stored.class_name()),
                      .button = stored.button(),
                      .frames = stored.frames(),
                      .labels = {labels.begin(), labels.end()},
                      .stops = list<int>(stored.stops()),
                      .children = list<Placement>(stored.children(), expansion)};
        symbols.add(std::move(symbol), expansion);
    }

    std::size_t memoryLeft;
    Shelf<Picture> pictures;
    Shelf<Text> texts;
    Shelf<Shape> shapes;
    Shelf<Video> videos;
    Shelf<Path> masks;
    Shelf<Symbol> symbols;
};

std::shared_ptr<const Symbol> unpack(std::span<const std::uint8_t> bytes) {
    demand(bytes.size() <= largestFile, "it is too large");
    // The stored doubles are read in place, so the buffer must be aligned for them. A misaligned
    // one is copied to a vector, which lives until the inner call returns; the result holds copies
    // and keeps no pointer into it.
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(double) != 0)
        return unpack(std::vector(bytes.begin(), bytes.end()));
    flatbuffers::Verifier verifier{bytes.data(), bytes.size()};
    // Must come before GetModule(), which follows the offsets in the buffer without testing them.
    demand(stored::VerifyModuleBuffer(verifier), "it is no module, or is damaged");
    return ModuleReader{bytes.size()}.mainTimelineOf(*stored::GetModule(bytes.data()));
}

}  // namespace

std::shared_ptr<const Symbol> readModule(std::span<const std::uint8_t> bytes) {
    try {
        return unpack(bytes);
    } catch (const Flaw&) {
        // Only a Flaw becomes null; other exceptions, such as a failed allocation, pass through.
        return nullptr;
    }
}

std::shared_ptr<const Symbol> readModule(const std::filesystem::path& file) {
    std::error_code error;  // set for all but regular files, so a pipe is never opened
    const auto size = std::filesystem::file_size(file, error);
    // The size is tested before the buffer is allocated.
    if (error || size > largestFile) return nullptr;
    std::vector<std::uint8_t> bytes(size);
    std::ifstream stream{file, std::ios::binary};
    // A file that cannot be opened, or that yields fewer bytes than its size promised, fails the
    // read and gives null.
    return stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) ? readModule(bytes) : nullptr;
}

std::string flawOfModule(std::span<const std::uint8_t> bytes) {
    try {
        // Runs the same steps as readModule() and drops the result, so the two agree on what is
        // refused.
        unpack(bytes);
        return {};
    } catch (const Flaw& flaw) {
        return flaw.what();
    }
}
