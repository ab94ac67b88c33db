/*
 * Mixes a film's recordings into one mono track. Each is decoded and added at its start time to a
 * silent buffer of the film's length, and the sum passes through the limiter once, so that
 * overlapping voices are turned down together.
 */
#include "film/soundtrack.h"

#include <algorithm>
#include <cmath>

#include "audio/limiter.h"
#include "audio/mp3.h"
#include "base/entry.h"

std::vector<float> mixSoundtrack(const std::vector<Film::Cue>& cues, double seconds) {
    if (cues.empty()) return {};
    std::vector<Sample> sum(std::lround(seconds * samplesPerSecond));
    for (const Film::Cue& cue : cues) {
        const std::vector<float> voice = decodeMp3(cue.recording);
        if (voice.empty()) throw ContentError("cannot play " + cue.recording.string() + "; record it again");
        const long start = std::lround(cue.start * samplesPerSecond);
        // A cue that starts before zero loses its beginning, and one that runs past the film loses
        // its end.
        for (long at = std::max(start, 0L); at < std::min(start + std::ssize(voice), std::ssize(sum)); ++at)
            sum[at].left += voice[at - start];
    }
    Limiter{}.apply(sum);

    std::vector<float> mono(sum.size());
    // Only the left channel was filled above, so it is the whole mix.
    std::ranges::transform(sum, mono.begin(), &Sample::left);
    return mono;
}
