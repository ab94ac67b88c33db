/*
 * Estimates when words begin from loudness and spelling. Samples become power per window, then
 * voiced stretches; the text becomes phrases with an effort for each word. Going from left to
 * right, wordStarts matches phrase ends to silences and divides the time between them by effort,
 * so the stretches must be in order.
 */
#include "voices/word_timing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "audio/sound.h"
#include "voices/phrases.h"

namespace {

using Stretch = Recording::Stretch;

constexpr double windowSeconds = 0.01, longestBridgedGap = 0.085;
constexpr double silenceBelowLoudest = 1e-4;  // in power: 40 dB

std::vector<double> powerByWindow(std::span<const float> samples) {
    constexpr auto window = static_cast<std::size_t>(windowSeconds * samplesPerSecond);
    // An incomplete window at the end is dropped. Sums can be compared without averaging because
    // the windows are equally long.
    std::vector<double> powers(samples.size() / window);
    for (std::size_t at = 0; at < powers.size() * window; ++at) powers[at / window] += samples[at] * samples[at];
    return powers;
}

bool isVowel(char letter) {
    return std::string_view{"aeiouy"}.find(letter) != std::string_view::npos;
}

// How long a word takes to say, in syllables. Its letters count a little too: "three" is longer than "a".
double effortOf(std::string_view word) {
    std::string letters;
    for (const unsigned char letter : word)
        if (std::isalnum(letter)) letters += static_cast<char>(std::tolower(letter));
    int syllables = 0;
    // Counts runs of vowels, so "idea" has two: i and ea.
    for (std::size_t at = 0; at < letters.size(); ++at)
        syllables += isVowel(letters[at]) && (at == 0 || !isVowel(letters[at - 1]));
    const bool silentE = letters.size() > 2 && letters.ends_with('e') && !isVowel(letters.end()[-2]);
    // "make" drops from two to one, while "table" keeps two because its ending is spoken.
    if (silentE && !letters.ends_with("le")) --syllables;
    // "a" comes to 0.72 and "three" to 1.2.
    return 0.6 * std::max(syllables, 1) + 0.12 * letters.size();
}

// The effort of each word, the last being drawn out.
std::vector<double> effortsOf(const Phrase& phrase) {
    std::vector<double> efforts;
    for (const std::string& word : phrase.words) efforts.push_back(effortOf(word));
    efforts.back() += 0.7;
    return efforts;
}

double sumOf(const std::vector<double>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0);
}

// The silence that ends a phrase which begins at `start` and should end at `expected`, leaving a silence for each of
// the `later` breaks. Where the speaker made no pause it has no length.
Stretch breakAfter(double start, double expected, std::size_t later, const std::vector<Stretch>& voiced) {
    constexpr double lengthLostPerSecondAway = 0.15;
    Stretch best{expected, expected};
    double bestScore = 0;
    const auto first = std::ranges::upper_bound(voiced, start, {}, &Stretch::to);
    // How many of the remaining gaps this break may choose from once one is set aside for each
    // later break. Three stretches leave two gaps; with one later break, spare is 1 and the first
    // gap must be taken. At zero or below there are too few gaps, and the loop considers them all.
    const auto spare = voiced.end() - first - 1 - static_cast<std::ptrdiff_t>(later);
    if (spare == 1) return {first[0].to, first[1].from};
    for (auto before = first; voiced.end() - before > 1 && (spare <= 0 || before - first < spare); ++before) {
        const Stretch gap{before[0].to, before[1].from};
        // A gap of 0.4 seconds that lies 1 second away scores 0.25 and beats one of 0.2 exactly in
        // place. If no score is above 0, the break stays at the expected time with no length.
        const double score = gap.to - gap.from - lengthLostPerSecondAway * std::abs(gap.from - expected);
        if (score <= bestScore) continue;
        best = gap;
        bestScore = score;
    }
    return best;
}

}  // namespace

std::vector<Stretch> voicedStretches(std::span<const float> samples) {
    const std::vector<double> powers = powerByWindow(samples);
    if (powers.empty()) return {};
    // Relative to the loudest window, so the recording level does not matter. Digital silence
    // gives 0 here, and the comparison below then skips all windows.
    const double silence = std::ranges::max(powers) * silenceBelowLoudest;
    std::vector<Stretch> voiced;
    for (std::size_t window = 0; window < powers.size(); ++window) {
        if (powers[window] <= silence) continue;
        const double from = window * windowSeconds;
        // Eight silent windows, 0.08 seconds, are bridged; nine start a new stretch.
        if (voiced.empty() || from - voiced.back().to > longestBridgedGap) voiced.push_back({.from = from});
        voiced.back().to = from + windowSeconds;
    }
    return voiced;
}

std::vector<double> wordStarts(std::string_view words, const std::vector<Stretch>& voiced) {
    const std::vector<Phrase> phrases = phrasesOf(words);
    double effortLeft = 0;
    for (const Phrase& phrase : phrases) effortLeft += sumOf(effortsOf(phrase));
    const double end = voiced.empty() ? 0 : voiced.back().to;
    double time = voiced.empty() ? 0 : voiced.front().from;

    std::vector<double> starts;
    std::size_t breaksLeft = phrases.size();
    for (const Phrase& phrase : phrases) {
        const std::vector<double> efforts = effortsOf(phrase);
        // The phrase gets its share of what is left: effort 2 of 4 between 0 and 6 seconds is
        // expected to end at 3. Starting again from the break actually found keeps errors from
        // adding up.
        const double effort = sumOf(efforts), expected = std::lerp(time, end, effort / effortLeft);
        const Stretch pause = --breaksLeft > 0 ? breakAfter(time, expected, breaksLeft - 1, voiced) : Stretch{end, end};
        const double pace = (pause.from - time) / effort;
        for (const double wordEffort : efforts) {
            starts.push_back(time);
            time += wordEffort * pace;
        }
        // Skips the pause, so the next phrase starts when the voice does.
        time = pause.to;
        effortLeft -= effort;
    }
    return starts;
}
