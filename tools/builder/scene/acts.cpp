/*
 * Reads a cue and performs its acts on a scene. perform splits the cue and keeps the start shared
 * by acts that go together; performAct deals first with mere waiting, then strips the words about
 * time and runs the verb on its things. Each act gives the frame on which it ends, and "then"
 * builds on the latest of these.
 */
#include "scene/acts.h"

#include "base/words.h"
#include "scene/verbs.h"

namespace {

struct Timing {
    std::optional<double> seconds, every, times;
    double after = 0;
    bool byWord = false;
};

// Takes the words about time off the end of an act.
Timing takeTiming(std::vector<std::string>& words) {
    Timing timing;
    // Pairs come off the end until one is not about time, and three words are needed so that the
    // verb stays. From "VERB ID for 2 in turn" go first "in turn", then "for 2". Where two pairs
    // set the same value, the one further left wins. A missing number fails every `> 0`.
    while (words.size() >= 3) {
        const std::string key = words[words.size() - 2], value = words.back();
        const std::optional<double> number = toNumber(value);
        if (key == "in" && value == "turn")
            timing.every = 0.18;
        else if (key == "by" && value == "word")
            timing.byWord = true;
        else if (key == "for" && number > 0)
            timing.seconds = number;
        else if (key == "every" && number > 0)
            timing.every = number;
        else if (key == "times" && number > 0)
            timing.times = number;
        else if (key == "after" && number > 0)
            timing.after = *number;
        else
            break;
        words.resize(words.size() - 2);
    }
    return timing;
}

// The verbs that only let time pass.
std::optional<double> waited(const std::vector<std::string>& words, double frame) {
    const std::string act = joined(words, " ");
    if (act == "pause") return frame + framesIn(2);
    if (act == "long pause") return frame + framesIn(4);
    const std::optional<double> seconds = words.size() == 2 ? toNumber(words[1]) : std::nullopt;
    if (words[0] == "wait" && seconds > 0) return frame + framesIn(*seconds);
    // Counted from the start of the scene at frame 1, and never back: if that moment has passed,
    // no time is spent.
    if (words[0] == "until" && seconds) return std::max(frame, 1 + framesIn(*seconds));
    return {};
}

double performAct(Scene& scene, std::vector<std::string> words, double frame, const std::vector<double>& spoken) {
    if (const auto end = waited(words, frame)) return *end;
    const Timing timing = takeTiming(words);
    if (!verbs().contains(words[0])) throw ContentError(unknown("verb", words[0], keysOf(verbs())));
    const Verb& verb = verbs().at(words[0]);
    const double length = framesIn(timing.seconds.value_or(verb.seconds));
    frame += framesIn(timing.after);
    if (verb.takesAll) {
        // Such a verb has no id to look up and gets all the words after it.
        verb.perform({scene, {}, {words.begin() + 1, words.end()}, frame, frame + length});
        return frame + length;
    }

    if (words.size() < 2) throw ContentError("say what is to " + words[0] + ", by its id");
    const std::size_t count = scene.find(words[1]).size();
    if (timing.byWord && spoken.size() < count)
        throw ContentError("\"by word\" needs " + printed(count) + " words after it on its line; add or drop some");
    double end = frame;
    for (std::size_t index = 0; index < count; ++index) {
        // With "by word" the start is the spoken word's frame itself, so "after" and "every" do
        // not shift it.
        double from = timing.byWord ? spoken[index] : frame + index * framesIn(timing.every.value_or(0));
        // Repeats follow one another without a gap, and a fraction counts as one more: "times 2.5"
        // performs three. The thing is looked up afresh for each.
        for (int time = 0; time < timing.times.value_or(1); ++time, from += length)
            verb.perform({scene, scene.find(words[1])[index], {words.begin() + 2, words.end()}, from, from + length});
        end = std::max(end, from);
    }
    return end;
}

}  // namespace

double perform(Scene& scene, const std::string& cue, double frame, const std::vector<double>& words) {
    double end = frame;
    for (const std::string& act : split(cue, ';')) {
        std::vector<std::string> said = split(act, ' ');
        if (said.size() > 1 && said[0] == "then") {
            said.erase(said.begin());
            // The new start holds for the acts that follow as well: in "a; b; then c; d", both c
            // and d wait for a and b.
            frame = end;
        }
        end = std::max(end, performAct(scene, std::move(said), frame, words));
    }
    return end;
}
