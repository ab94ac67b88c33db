/*
 * Reads the detail words of an act, with errors that tell the writer what is lacking, and merges
 * the groups of verbs into one table on first use.
 */
#include "scene/verbs.h"

#include "base/words.h"

const std::string& Act::word(std::size_t index) const {
    if (index >= details.size()) throw ContentError("this act ends too soon; say where to, or how");
    return details[index];
}

double Act::number(std::size_t index) const {
    const std::optional<double> value = toNumber(word(index));
    if (!value) throw ContentError("write a number in place of " + quoted(word(index)));
    return *value;
}

const Verbs& verbs() {
    static const Verbs all = [] {
        Verbs merged;
        // merge() keeps the entry already there, so a verb found in two groups is the earlier
        // group's.
        for (const auto some : {comingAndGoingVerbs, travelVerbs, onTheSpotVerbs, castVerbs, pointingVerbs})
            merged.merge(some());
        return merged;
    }();
    return all;
}
