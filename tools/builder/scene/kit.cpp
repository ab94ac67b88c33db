/*
 * Stores named patterns and replaces an entry that uses one by the pattern's filled-in content.
 * The result may use another pattern in turn, so expansion repeats until no "use" is left.
 */
#include "scene/kit.h"

#include "base/words.h"

namespace {

Entry filledPattern(const Entry& pattern, Entry use) {
    // A counted group inside the pattern fills in its own $n.
    std::map<std::string, Entry> given{{"n", pattern.wordHere("$n")}};
    const Entry parameters = pattern["takes"];
    for (const Entry& parameter : parameters.values()) {
        const Entry value = use[parameter.key()];
        given[parameter.key()] = value ? value : parameter;
        // Taking parameters out leaves the keys that are to be laid over the pattern, where they
        // win over its own.
        use = use.without(parameter.key());
    }
    Entry filled = pattern["is"].filledIn(given);
    for (const Entry& value : use.values()) filled = filled.with(value.key(), value);
    return filled;
}

}  // namespace

void Kit::add(const Entry& definitions) {
    for (const Entry& pattern : definitions.values()) {
        pattern.allowOnly({"takes", "is"});
        if (!pattern.require("is").isMap()) pattern.fail("write a map after \"is\", such as {group: [...]}");
        if (!patterns.emplace(pattern.key(), pattern).second)
            pattern.fail("the kit already has " + quoted(pattern.key()) + "; use that, or choose another name");
    }
}

Entry Kit::expand(const Entry& entry) const {
    constexpr int deepest = 16;
    // A bare word that the kit does not know stays as it is; an unknown name after "use" fails.
    Entry expanded = entry.isWord() && has(entry.text()) ? entry.mapHere().with("use", entry) : entry;
    for (int depth = 0; const Entry name = expanded["use"]; ++depth) {
        if (!has(name.text())) name.fail(unknown("kit name", name.text(), keysOf(patterns)));
        // Sixteen patterns may be nested; a further "use" counts as a loop.
        if (depth == deepest) name.fail(quoted(name.text()) + " uses itself; write it out");
        expanded = filledPattern(patterns.at(name.text()), expanded.without("use"));
    }
    return expanded;
}
