/*
 * Groups words into phrases by their closing punctuation.
 */
#include "voices/phrases.h"

#include "base/words.h"

namespace {

bool endsInOneOf(std::string_view word, std::string_view marks) {
    // Looks past closing quotes and brackets, so that a word ending in !") counts as ending in an
    // exclamation mark.
    const std::size_t last = word.find_last_not_of("\"')");
    return last != word.npos && marks.find(word[last]) != marks.npos;
}

}  // namespace

bool Phrase::endsSentence() const {
    return endsInOneOf(words.back(), ".!?:");
}

std::vector<Phrase> phrasesOf(std::string_view words) {
    std::vector<Phrase> phrases;
    for (const std::string& word : split(words, ' ')) {
        // A phrase is opened only when a word is there to fill it, so none is empty.
        if (phrases.empty() || endsInOneOf(phrases.back().words.back(), ",;.!?:")) phrases.emplace_back();
        phrases.back().words.push_back(word);
    }
    return phrases;
}
