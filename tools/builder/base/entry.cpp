/*
 * Reads YAML into a tree of entries that remember their file and line, and hands out their values
 * as words, numbers, points, boxes or flags. YamlReader copies the parsed nodes, so nothing
 * depends on the YAML library afterwards. Children are shared between copies and never changed in
 * place: with(), without() and filledIn() build a new list and leave the original as it was.
 * Content of the wrong form ends in fail(), which puts the line before the message.
 */
#include "base/entry.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/words.h"

struct YamlReader {
    const std::string& fileName;

    // The line is passed in because a map's value takes the line of its key, even where the value
    // itself begins further down. Marks count lines from 0, hence the 1 added.
    Entry read(const YAML::Node& node, int line) const {
        Entry entry;
        entry.where = fileName + ":" + std::to_string(line + 1);
        std::vector<Entry> children;
        if (node.IsSequence()) {
            entry.kind = Entry::Kind::List;
            for (const auto& item : node) children.push_back(read(item, item.Mark().line));
        } else if (node.IsMap()) {
            entry.kind = Entry::Kind::Map;
            for (const auto& pair : node) {
                Entry value = read(pair.second, pair.first.Mark().line);
                value.keyInMap = pair.first.Scalar();
                // Only the earlier keys are in the list at this point, so the second of two equal
                // keys gets the blame.
                if (std::ranges::count(children, value.keyInMap, &Entry::keyInMap))
                    value.fail(quoted(value.keyInMap) + " is given twice; keep one");
                children.push_back(std::move(value));
            }
        } else {
            // Whatever is neither a list nor a map counts as a word, a null too. So a key with
            // nothing after it is present, not absent.
            entry.kind = Entry::Kind::Word;
            entry.word = node.Scalar();
        }
        entry.children = std::make_shared<std::vector<Entry>>(std::move(children));
        return entry;
    }
};

Entry Entry::load(const std::filesystem::path& file) {
    return parse(readFile(file), file.string());
}

Entry Entry::parse(const std::string& yaml, const std::string& fileName) {
    try {
        // A LocatedError thrown by read() is no YAML::Exception, so it passes through with the
        // line it has.
        return YamlReader{fileName}.read(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        throw LocatedError(fileName + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg +
                           "; put quotes round a text that begins with a mark or holds a colon");
    }
}

Entry Entry::operator[](std::string_view key) const {
    const auto found = std::ranges::find(values(), key, &Entry::keyInMap);
    if (isMap() && found != values().end()) return *found;
    // The absent entry carries its map's line and the key asked for, so that text() can later say
    // what is missing and where.
    Entry absent;
    absent.where = where;
    absent.keyInMap = key;
    return absent;
}

Entry Entry::require(std::string_view key) const {
    Entry value = (*this)[key];
    if (!value) fail(quoted(key) + " is missing here; add it");
    return value;
}

std::vector<Entry> Entry::items() const {
    if (isList() || !*this) return values();
    return {*this};
}

std::string Entry::text() const {
    if (!*this) fail(quoted(keyInMap) + " is missing here; add it");
    if (!isWord()) fail("write a word or a text here, not a list or a map");
    return word;
}

double Entry::number() const {
    const auto value = toNumber(text());
    if (!value) fail("write a number in place of " + quoted(word));
    return *value;
}

// An absent entry is no list, so it fails here too. `form` serves only to show in the message what
// to write.
std::vector<double> Entry::numbers(std::size_t count, const std::string& form) const {
    if (!isList() || values().size() != count) fail("write " + quoted(keyInMap) + " as " + form);
    std::vector<double> result;
    for (const Entry& item : values()) result.push_back(item.number());
    return result;
}

Point Entry::point() const {
    const auto given = numbers(2, "[x, y]");
    return {given[0], given[1]};
}

Box Entry::box() const {
    const auto given = numbers(4, "[x, y, width, height]");
    const Box box{given[0], given[1], given[2], given[3]};
    if (box.empty()) fail("give this box a width and a height above 0");
    return box;
}

bool Entry::flag(bool ifAbsent) const {
    if (!*this) return ifAbsent;
    // text() turns away lists and maps first, so `word` can be compared directly after it.
    if (text() != "true" && word != "false") fail("write true or false in place of " + quoted(word));
    return word == "true";
}

void Entry::allowOnly(const std::vector<std::string_view>& keys, const std::vector<std::string_view>& more) const {
    std::vector<std::string> known(keys.begin(), keys.end());
    known.insert(known.end(), more.begin(), more.end());
    if (!isMap()) fail("write a map here, with keys among " + joined(known));
    // The blame goes to the line of the first unknown key, not to that of the map.
    for (const Entry& value : values())
        if (!std::ranges::count(known, value.keyInMap)) value.fail(unknown("key", value.keyInMap, known));
}

// The value goes to the end, even where it replaces one that stood earlier, and keeps its own line
// for messages.
Entry Entry::with(const std::string& key, Entry value) const {
    Entry map = without(key);
    std::vector<Entry> all = map.values();
    value.keyInMap = key;
    all.push_back(std::move(value));
    map.children = std::make_shared<std::vector<Entry>>(std::move(all));
    return map;
}

Entry Entry::without(std::string_view key) const {
    std::vector<Entry> rest = values();
    std::erase_if(rest, [key](const Entry& value) { return value.keyInMap == key; });
    Entry map = *this;
    map.children = std::make_shared<std::vector<Entry>>(std::move(rest));
    return map;
}

Entry Entry::wordHere(std::string text) const {
    Entry entry = mapHere();
    entry.kind = Kind::Word;
    entry.word = std::move(text);
    return entry;
}

Entry Entry::mapHere() const {
    Entry entry;
    entry.kind = Kind::Map;
    entry.where = where;
    return entry;
}

// Fills in the children first, then the entry's own word, which is empty in a list or a map. With
// 12 given for "size", the word "$size" becomes that whole entry, while "$size px" becomes the
// text "12 px". What is put in is not searched for further names.
Entry Entry::filledIn(const std::map<std::string, Entry>& given) const {
    Entry filled = *this;
    std::vector<Entry> filledChildren;
    // This drops an item of a list as well, if it comes out as an empty word.
    for (const Entry& child : values())
        if (Entry value = child.filledIn(given); !value.isWord() || !value.word.empty())
            filledChildren.push_back(std::move(value));
    filled.children = std::make_shared<std::vector<Entry>>(std::move(filledChildren));

    filled.word.clear();
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] != '$') {
            filled.word += word[at];
            continue;
        }
        // A name is letters alone, so "$w2" is the name "w" and then a 2. At the end of the word,
        // word[at + 1] is the closing null character, which stops the loop.
        std::string name;
        while (std::isalpha(static_cast<unsigned char>(word[at + 1]))) name += word[++at];
        const auto value = given.find(name);
        if (value == given.end()) fail("nothing is given for $" + name + "; list it under \"takes\"");
        // Here a list or a map can be put in whole. It keeps the line where it was given, but
        // takes the key of the place it fills.
        if (word == "$" + name) {
            filled = value->second;
            filled.keyInMap = keyInMap;
            break;
        }
        // Inside a longer text only a word will do; for a list or a map text() fails, at the line
        // where that was given.
        filled.word += value->second.text();
    }
    return filled;
}

void Entry::fail(const std::string& message) const {
    throw LocatedError(where + ": " + message);
}
