/*
 * Finds the recording of a line under a name computed from its speaker and words, then derives its
 * times from the decoded samples. Changed words lead to a different name.
 */
#include "voices/recordings.h"

#include <cctype>

#include "audio/mp3.h"
#include "base/files.h"
#include "voices/word_timing.h"

namespace {

// The first few words, in small letters with hyphens after them.
std::string slugOf(std::string_view words) {
    constexpr std::size_t enough = 40;
    std::string slug;
    // The added space closes the last word: "Don't stop!" becomes "dont-stop-". The length is
    // checked at word ends, so a slug may run past 40 but does not cut a word.
    for (const unsigned char letter : std::string(words) + ' ') {
        if (std::isalnum(letter)) {
            slug += static_cast<char>(std::tolower(letter));
        } else if (letter != '\'' && !slug.empty() && slug.back() != '-') {
            slug += '-';
            if (slug.size() >= enough) break;
        }
    }
    return slug;
}

}  // namespace

std::filesystem::path recordingName(const Line& line) {
    // The fingerprint tells apart lines whose slugs are the same.
    return std::filesystem::path(line.speaker) / (slugOf(line.words) + fingerprint(line.words).substr(12) + ".mp3");
}

std::optional<Recording> findRecording(const std::filesystem::path& narration, const Line& line) {
    Recording recording{.file = narration / recordingName(line)};
    const std::vector<float> samples = decodeMp3(recording.file);
    if (samples.empty()) return {};
    recording.length = static_cast<double>(samples.size()) / samplesPerSecond;
    recording.voiced = voicedStretches(samples);
    recording.wordStarts = wordStarts(line.words, recording.voiced);
    return recording;
}
