/*
 * Plays a script beat by beat: it places recordings on the timeline, performs cues at the right
 * words and shows the bubbles. `now` is where the next beat begins, while `end` is the latest
 * frame that speech or motion has reached, so a motion may run on under later lines. Filming turns
 * sound on by choosing a bubble style; miming turns it off, and a spoken line then fails.
 */
#include "scene/script.h"

#include "base/words.h"
#include "scene/acts.h"
#include "scene/bubble.h"
#include "scene/wording.h"

namespace {

constexpr double leadIn = 0.15, leadOut = 0.15;  // seconds

// The words of a beat, and its cues, each with the number of words before it.
struct Beat {
    std::vector<std::string> words;
    std::vector<std::pair<std::size_t, std::string>> cues;
};

Beat parseBeat(std::string_view text) {
    Beat beat;
    while (!text.empty()) {
        const std::size_t open = text.find('('), close = text.find(')');
        // Without a bracket both positions are npos and pass. A lone closing one fails the first
        // test, a lone opening one the second.
        if (open > close || (open != text.npos && close == text.npos))
            throw ContentError("the round brackets do not pair up; put each cue in a pair of them");
        std::ranges::copy(split(text.substr(0, open), ' '), std::back_inserter(beat.words));
        if (open == text.npos) break;
        // In "Look (cue) here" the cue gets 1, the index of the word that follows it.
        beat.cues.emplace_back(beat.words.size(), text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return beat;
}

std::string speakerNamed(const std::string& initial) {
    static const std::map<std::string, std::string> speakers = {
        {"G", "tiko"}, {"T", "teacher"}, {"P", "pelka"}, {"D", "dunmo"}};
    if (!speakers.contains(initial)) throw ContentError(unknown("speaker", initial, keysOf(speakers)));
    return speakers.at(initial);
}

// Where two speak together, they begin together and the slower one sets the time.
const Recording& slowest(const std::vector<Recording>& recordings) {
    return *std::ranges::max_element(recordings, {}, &Recording::length);
}

bool isSeen(const Scene::Found& thing, double frame) {
    // This asks about the ancestors alone, not the alpha of the thing itself.
    return std::ranges::all_of(thing.ancestors, [&](const Placement* one) { return one->motion.at(frame).alpha > 0; });
}

}  // namespace

void Director::mime(const Entry& script) {
    // Without a bubble style, speak refuses lines.
    bubbles.reset();
    for (const Entry& beat : script.items()) playBeat(beat);
}

std::vector<Director::Spoken> Director::film(const Entry& script, Bubbles style, const std::string& speaker) {
    lastSpeaker = speaker;
    bubbles = style;
    spoken.clear();
    now = frame();
    // The last bubble goes before the lead-in, so the new film does not open with it.
    scene.replace("bubble", {}, now);
    now += framesIn(leadIn);
    for (const Entry& beat : script.items()) playBeat(beat);
    // Both move past the longest motion, not just past the last line.
    now = end += framesIn(leadOut);
    return spoken;
}

void Director::finish() {
    for (const Scene::Actor& actor : scene.actors()) actor.puppet->blink(actor.figure(), frame() - framesIn(0.5));
}

void Director::playBeat(const Entry& entry) {
    entry.blame([&] {
        // A map of one pair is a line with its speaker, who also speaks the following lines that
        // name nobody.
        if (entry.isMap() && entry.values().size() == 1) {
            const Entry& line = entry.values().front();
            return speak(lastSpeaker = line.key(), line.text());
        }
        const Beat beat = parseBeat(entry.text());
        if (!beat.words.empty()) return speak(lastSpeaker, entry.text());
        // Cues without words run one after another, each from where the one before ended.
        for (const auto& [words, cue] : beat.cues) now = perform(scene, cue, now);
        end = std::max(end, now);
    });
}

// `speakers` is "P", "P+D", or "D as ID" where a picture speaks with that voice.
void Director::speak(const std::string& speakers, const std::string& line) {
    if (!bubbles) throw ContentError("only a video has sound; put this line in one, or put a cue in brackets");
    const Beat beat = parseBeat(line);
    const std::vector<std::string> role = split(speakers, ' ');
    if (beat.words.empty() || role.empty()) throw ContentError("write who speaks, and what, as in \"G: Hello!\"");
    const std::string printed = joined(beat.words, " ");

    std::vector<std::string> voices;
    std::vector<Recording> recordings;
    for (const std::string& initial : split(role[0], '+')) {
        voices.push_back(speakerNamed(initial));
        recordings.push_back(scene.studio.recordingOf({voices.back(), unmarked(printed)}));
        // Voices in "P+D" share the same start, as `now` does not move in this loop.
        spoken.push_back({recordings.back().file, now});
    }
    std::vector<double> wordFrames;
    for (const double start : slowest(recordings).wordStarts) wordFrames.push_back(now + framesIn(start));
    const double lineEnd = now + framesIn(slowest(recordings).length);

    // Cues inside the line start with the word after them and get the frames of the remaining
    // words. They may outlast the line without holding up the next; cues after the last word wait
    // for the second loop below.
    for (const auto& [words, cue] : beat.cues)
        if (words < beat.words.size())
            end = std::max(end, perform(scene, cue, wordFrames[words], {wordFrames.begin() + words, wordFrames.end()}));

    // The speaker is located at the end of the line, after the cues above, so that their motions
    // count.
    Box speaking = role.size() == 3 ? scene.find(role[2]).front().bounds(lineEnd) : Box{};
    for (const Scene::Actor& actor : scene.actors()) {
        const std::size_t voice = std::ranges::find(voices, actor.who) - voices.begin();
        // With "D as ID" a picture speaks, so no actor's mouth moves, not even that of the voice's
        // owner.
        if (voice == voices.size() || role.size() == 3) continue;
        for (const auto& [from, to] : recordings[voice].voiced)
            actor.puppet->speak(actor.figure(), now + framesIn(from), now + framesIn(to));
        if (isSeen(actor.wrapper, lineEnd)) speaking = speaking.united(actor.spot("head", lineEnd));
    }
    // This must come before `now` moves on, since the bubble appears at `now`, the start of the
    // line. With no speaker in sight it gets no position.
    printLine(printed, speaking.empty() ? std::optional<double>{} : speaking.centre().x);

    now = lineEnd;
    for (const auto& [words, cue] : beat.cues)
        if (words == beat.words.size()) now = perform(scene, cue, now);
    end = std::max(end, now);
    // The pause counts from the end of the line, so a closing cue uses it up: one that lasts a
    // second leaves no further wait.
    now = std::max(now, lineEnd + framesIn(brisk ? 0.35 : 0.6));
}

void Director::printLine(const std::string& line, std::optional<double> speakerX) {
    const Theme& theme = scene.studio.theme;
    if (bubbles == Bubbles::Top) scene.replace("bubble", speechBubble(theme, line, scene.view, speakerX), now);
    if (bubbles == Bubbles::Bottom) scene.replace("bubble", caption(theme, line, scene.view, 56), now);
    if (bubbles == Bubbles::Guide) scene.replace("bubble", guideBubble(theme, line), now);
}
