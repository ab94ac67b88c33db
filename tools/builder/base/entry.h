#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// Bad content. Its message says what is wrong and what to do.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bad content whose message begins with its file and line.
struct LocatedError : ContentError {
    using ContentError::ContentError;
};

// A value of a YAML file that knows its line. Asked for what it is not, it throws a LocatedError.
class Entry {
public:
    static Entry load(const std::filesystem::path& file);
    static Entry parse(const std::string& yaml, const std::string& fileName);

    // False for a key that its map lacks.
    explicit operator bool() const { return kind != Kind::Absent; }
    bool isWord() const { return kind == Kind::Word; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    // Absent where this is no map, or lacks the key.
    Entry operator[](std::string_view key) const;
    Entry require(std::string_view key) const;
    // The items of a list, the values of a map, or none where it is absent.
    const std::vector<Entry>& values() const { return *children; }
    // The items of a list; anything else that is present is a list of one.
    std::vector<Entry> items() const;
    // The key under which it stands in its map.
    const std::string& key() const { return keyInMap; }

    std::string text() const;
    double number() const;
    Point point() const;  // [x, y]
    Box box() const;      // [x, y, width, height]
    std::string text(std::string_view ifAbsent) const { return *this ? text() : std::string(ifAbsent); }
    double number(double ifAbsent) const { return *this ? number() : ifAbsent; }
    bool flag(bool ifAbsent = false) const;

    // Fails unless this is a map with no keys but those named.
    void allowOnly(const std::vector<std::string_view>& keys, const std::vector<std::string_view>& more = {}) const;
    // This map, with `value` under `key` in place of what stood there.
    Entry with(const std::string& key, Entry value) const;
    Entry without(std::string_view key) const;
    // A word, or an empty map, that stands on this entry's line.
    Entry wordHere(std::string text) const;
    Entry mapHere() const;
    // A copy with each "$name" replaced: a word that is nothing else by the whole value, others by its text.
    // A key whose value is filled in with nothing is left out.
    Entry filledIn(const std::map<std::string, Entry>& values) const;

    [[noreturn]] void fail(const std::string& message) const;
    // Does the work, and gives this line to any ContentError that has none.
    template <class Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const LocatedError&) {
            throw;
        } catch (const ContentError& error) {
            fail(error.what());
        }
    }

private:
    friend struct YamlReader;
    enum class Kind { Absent, Word, List, Map };

    std::vector<double> numbers(std::size_t count, const std::string& form) const;

    static inline const auto noChildren = std::make_shared<const std::vector<Entry>>();

    Kind kind = Kind::Absent;
    std::string where;  // "file:line"
    std::string keyInMap, word;
    std::shared_ptr<const std::vector<Entry>> children = noChildren;
};
