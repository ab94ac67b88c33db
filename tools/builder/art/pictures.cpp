/*
 * Turns a picture's name and finish into SVG markup and keeps the result for later callers. find()
 * looks in a shared map under a key made of both; on a miss, make() follows the notes from the
 * name to a drawing, loads it, changes it as the finish asks and measures it. Of the shared state,
 * find() changes only the map of made pictures, which the mutex guards.
 */
#include "art/pictures.h"

#include <map>
#include <mutex>
#include <set>

#include "art/finishes.h"
#include "art/picture_set.h"
#include "art/svg.h"
#include "art/tones.h"
#include "base/entry.h"
#include "base/files.h"
#include "base/words.h"
#include "look/palette.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view setPrefix = "set:";

std::map<std::string, fs::path> drawingsIn(const fs::path& folder) {
    std::map<std::string, fs::path> drawings;
    for (const fs::path& file : filesIn(folder, ".svg")) drawings[file.stem()] = file;
    return drawings;
}

std::vector<Colour> tonesIn(const Entry& list) {
    std::vector<Colour> tones;
    for (const Entry& item : list.items()) {
        const std::optional<Colour> tone = fromHex(item.text());
        if (!tone) item.fail("write a colour as \"#RRGGBB\"");
        tones.push_back(*tone);
    }
    return tones;
}

// Serves both as the key of the made pictures and as the picture's own name, so whatever changes
// the result has to show in it. A paint of 0 counts as no paint.
std::string finishedName(std::string name, const Finish& finish) {
    if (finish.style == Finish::Style::Shadow) name += " shadow";
    if (finish.style == Finish::Style::Outline) name += " outline";
    return finish.paint ? name + " " + toHex(finish.paint) : name;
}

// Where a name leads.
struct Source {
    std::string drawing;
    std::vector<Colour> tones;
};

}  // namespace

struct Pictures::State {
    std::map<std::string, fs::path> pictures, backdrops;
    Entry notes;
    PictureSet set;

    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Picture>> made;

    // Follows "from" until a name has no note or its note has no "from". The tones come from the
    // first note on the way that lists some: if a leads to b and b to c, and only b has "paint",
    // the result is drawing c with b's tones.
    Source sourceOf(const std::string& name) const {
        Source source{.drawing = name};
        for (std::set<std::string> seen; const Entry note = notes[source.drawing];) {
            note.allowOnly({"from", "paint"});
            // A name met a second time would be followed for ever.
            if (!seen.insert(source.drawing).second) note.fail("\"from\" leads in a circle");
            if (source.tones.empty()) source.tones = tonesIn(note["paint"]);
            if (!note["from"]) break;
            source.drawing = note["from"].text();
        }
        return source;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names = set.names();
        for (const auto* own : {&pictures, &backdrops}) std::ranges::copy(keysOf(*own), std::back_inserter(names));
        for (const Entry& note : notes.values()) names.push_back(note.key());
        return names;
    }

    // A file in the course's folders wins over the set, and a picture over a backdrop. A name with
    // the set's prefix matches no such file unless the file's own name has the prefix too.
    pugi::xml_document load(const std::string& drawing) const {
        for (const auto* own : {&pictures, &backdrops})
            if (own->contains(drawing)) return parseSvg(readFile(own->at(drawing)), own->at(drawing));
        const std::string inSet = drawing.substr(drawing.starts_with(setPrefix) ? setPrefix.size() : 0);
        if (!set.contains(inSet)) throw ContentError(unknown("picture", inSet, names()));
        return parseSvg(set.document(inSet), inSet);
    }

    // Has to agree with the order in load(): where both folders have the name, the picture is what
    // gets loaded.
    bool isBackdrop(const Source& source) const {
        return backdrops.contains(source.drawing) && !pictures.contains(source.drawing);
    }

    std::shared_ptr<const Picture> make(const std::string& name, const Finish& finish) const {
        const Source source = sourceOf(name);
        const pugi::xml_document document = load(source.drawing);
        const pugi::xml_node svg = document.child("svg");
        if (isBackdrop(source)) {
            // A backdrop takes paint on its first top-level rectangle, so it needs no list of
            // tones.
            if (finish.paint) setAttribute(svg.child("rect"), "fill", toHex(finish.paint));
            return std::make_shared<const Picture>(Picture{finishedName(name, finish), markupOf(svg), viewBoxOf(svg)});
        }
        const Colour colour = finish.paint ? finish.paint : palette::ink;
        if (finish.style == Finish::Style::Shadow) {
            makeShadow(svg, colour);
        } else if (finish.style == Finish::Style::Outline) {
            makeOutline(svg, colour);
        } else if (finish.paint) {
            // Without tones, repaint() would have no colours to look for.
            if (source.tones.empty())
                throw ContentError(quoted(name) + " cannot be painted; list its colours in pictures.yaml");
            repaint(svg, source.tones, finish.paint);
        }
        return measuredPicture(finishedName(name, finish), markupOf(svg));
    }
};

Pictures::Pictures(const fs::path& art, const fs::path& pictureSet)
    : state(new State{.pictures = drawingsIn(art / "pictures"),
                      .backdrops = drawingsIn(art / "backdrops"),
                      .notes = Entry::load(art / "pictures.yaml"),
                      .set = PictureSet(pictureSet)}) {}

Pictures::~Pictures() = default;

std::shared_ptr<const Picture> Pictures::find(const std::string& name, Finish finish) const {
    const std::string key = finishedName(name, finish);
    // The lock lasts for this statement only, so other threads can look up pictures while this one
    // draws.
    if (const std::scoped_lock lock{state->mutex}; state->made.contains(key)) return state->made.at(key);
    std::shared_ptr<const Picture> picture = state->make(name, finish);
    const std::scoped_lock lock{state->mutex};
    // Two threads may have made the same picture meanwhile. The first one stored is kept and both
    // callers get it.
    return state->made.try_emplace(key, std::move(picture)).first->second;
}

bool Pictures::isBackdrop(const std::string& name) const {
    return state->isBackdrop(state->sourceOf(name));
}
