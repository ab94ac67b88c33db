#pragma once

#include <string>
#include <string_view>
#include <vector>

// Words that are said without a pause. Each keeps its punctuation.
struct Phrase {
    std::vector<std::string> words;

    bool endsSentence() const;
};

// Splits after each word that ends in one of , ; . ! ? :
std::vector<Phrase> phrasesOf(std::string_view words);
