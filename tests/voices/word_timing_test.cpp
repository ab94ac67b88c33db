/*
 * Checks when each word of a recording starts, given the stretches in which a voice is heard, and
 * how a recording's file is named. In "Six, eight." the second phrase starts at 0.8, after the
 * longest gap, not at 0.4.
 */
#include "voices/word_timing.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Without a usable pause the words share the stretch: three like ones in 1.5 seconds start at 0,
// 0.5 and 1.
TEST(WordTiming, PhrasesBeginWhereTheVoiceComesBack) {
    const struct {
        std::string why, words;
        std::vector<Recording::Stretch> voiced;
        std::vector<double> starts;
    } cases[] = {
        {"uneven counting", "One, two, three!", {{0.3, 0.6}, {0.7, 1}, {2.5, 3}}, {0.3, 0.7, 2.5}},
        {"a gap inside a word", "Six, eight.", {{0, 0.3}, {0.4, 0.5}, {0.8, 1}, {1.1, 1.2}}, {0, 0.8}},
        {"a longer gap far from the comma",
         "Yes, yes yes yes yes yes yes yes",
         {{0, 0.5}, {0.6, 2.4}, {2.6, 3.1}},
         {0, 0.6, 0.93, 1.25, 1.58, 1.9, 2.23, 2.55}},
        {"no pause at the commas", "One, two, six.", {{0, 1.5}}, {0, 0.5, 1}},
        {"long words take longer", "A banana", {{0, 1}}, {0, 0.2}},
        {"silence", "One, two", {}, {0, 0}},
    };
    for (const auto& [why, words, voiced, starts] : cases)
        EXPECT_THAT(wordStarts(words, voiced), Pointwise(DoubleNear(0.05), starts)) << why;
}

// Were the names to change, every committed recording would be orphaned.
TEST(RecordingName, ShowsTheWordsAndTellsLikeOnesApart) {
    // Punctuation is missing from the readable part, so the ending must tell "Ant." from "Ant!".
    EXPECT_EQ(recordingName({"pelka", "Hello! I am Pelka."}), "pelka/hello-i-am-pelka-50ba.mp3");
    EXPECT_NE(recordingName({"tiko", "Ant."}), recordingName({"tiko", "Ant!"}));
}

}  // namespace
