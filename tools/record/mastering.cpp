/*
 * Brings speech to a common loudness, cuts the silence from its ends and fades what is left. The
 * order matters: trim() compares with a fixed level, which suits loud and quiet voices alike only
 * after level(), and fadeEnds() must work on the final ends.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/limiter.h"

namespace {

// In decibels from full scale; the last is from the loudest moment.
constexpr double voiceLevel = -18, peakLevel = -1.5, silenceLevel = -48, voicedRange = -25;
// Five milliseconds, the step in which loudness is measured and silence is cut.
constexpr std::size_t window = samplesPerSecond / 200;

double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

// The root mean square of each window.
std::vector<double> levelsOf(const Speech& speech) {
    std::vector<double> levels(speech.size() / window);
    // Samples after the last whole window are left out.
    for (std::size_t at = 0; at < levels.size() * window; ++at) levels[at / window] += speech[at] * speech[at];
    for (double& level : levels) level = std::sqrt(level / window);
    return levels;
}

double voicedLevelOf(const Speech& speech) {
    std::vector<double> levels = levelsOf(speech);
    const double loudest = levels.empty() ? 0 : std::ranges::max(levels);
    if (loudest == 0) throw std::runtime_error("the synthesiser said nothing");
    // Pauses would pull the average down and so the gain up. At -25 dB a window counts from about
    // 0.056 of the loudest, which itself stays, so the division below is never by 0.
    std::erase_if(levels, [=](double level) { return level < loudest * amplitudeOf(voicedRange); });
    double power = 0;
    for (const double level : levels) power += level * level;
    return std::sqrt(power / levels.size());
}

void level(Speech& speech) {
    const double gain = amplitudeOf(voiceLevel) / voicedLevelOf(speech);
    // The limiter's ceiling is fixed, so the speech passes it that much louder.
    const double headroom = Limiter::ceiling / amplitudeOf(peakLevel);
    std::vector<Sample> samples;
    for (const float value : speech) samples.push_back({.left = static_cast<float>(value * gain * headroom)});
    Limiter{}.apply(samples);
    // What left the limiter at its ceiling comes out at -1.5 dB, about 0.84.
    std::ranges::transform(samples, speech.begin(), [=](Sample sample) { return sample.left / headroom; });
}

void trim(Speech& speech) {
    const std::vector<double> levels = levelsOf(speech);
    const auto sounds = [](double level) { return level > amplitudeOf(silenceLevel); };
    // The end goes first, so that the offset from the front still holds.
    speech.resize((levels.rend() - std::find_if(levels.rbegin(), levels.rend(), sounds)) * window);
    speech.erase(speech.begin(), speech.begin() + (std::ranges::find_if(levels, sounds) - levels.begin()) * window);
}

// A cut in the middle of a wave would click.
void fadeEnds(Speech& speech) {
    // The factor climbs from 0 towards 1 over half a window.
    for (std::size_t at = 0; at < window / 2; ++at) {
        speech[at] *= 2.0f * at / window;
        speech.rbegin()[at] *= 2.0f * at / window;
    }
}

}  // namespace

double secondsOf(const Speech& speech) {
    return static_cast<double>(speech.size()) / samplesPerSecond;
}

Speech mastered(Speech speech) {
    level(speech);
    trim(speech);
    fadeEnds(speech);
    return speech;
}
