#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <set>

// The values that were used most recently, up to a total weight.
template <class Key, class Value>
class Recent {
public:
    explicit Recent(std::size_t limit) : limit{limit} {}

    void setLimit(std::size_t weight) { limit = weight; }

    // The value for `key`, from `make` if it is not held. It is good until the next call.
    template <class Make>
    Value& get(const Key& key, std::size_t weight, Make make) {
        if (const auto found = places.find(key); found != places.end()) {
            entries.splice(entries.begin(), entries, found->second);
            return entries.front().value;
        }
        // Room is made first, so that the new value can take the memory of the old.
        while (!entries.empty() && total + weight > limit) drop(entries.back().key);
        entries.push_front({key, make(), weight});
        places.emplace(key, entries.begin());
        total += weight;
        return entries.front().value;
    }

    void drop(Key key) {
        const auto found = places.find(key);
        if (found == places.end()) return;
        total -= found->second->weight;
        entries.erase(found->second);
        places.erase(found);
    }

    void keepOnly(const std::set<Key>& wanted) {
        for (auto entry = entries.begin(); entry != entries.end();)
            if (const Key& key = (entry++)->key; !wanted.contains(key)) drop(key);
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t weight;
    };

    std::list<Entry> entries;  // the most recent first
    std::map<Key, typename std::list<Entry>::iterator> places;
    std::size_t limit, total = 0;
};
