/*
 * Makes one MP3 from a line of words. record() has each phrase respelled, spoken and mastered on
 * its own, hurries them all where they are too long for the job, joins them with pauses and
 * encodes the result. The steps hand audio to sox and lame through files in scratch folders, which
 * go when their step ends. A program that fails throws, and the job's file is then left as it was.
 */
#include "recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "audio/sound.h"
#include "base/files.h"
#include "base/words.h"
#include "mastering.h"
#include "programs.h"
#include "scratch/scratch_folder.h"
#include "synthesiser.h"
#include "voices/phrases.h"

namespace fs = std::filesystem;

namespace {

constexpr double pauseAtComma = 0.12, pauseAtFullStop = 0.25;
constexpr double fastestTempo = 1.35;

// How sox is to read or write a file of Speech.
std::string rawFormat() {
    return "-t f32 -c 1 -r " + std::to_string(samplesPerSecond);
}

// `order` is sox's command line, with IN and OUT for the two files.
void runSox(const std::string& order, const std::string& in, const std::string& out) {
    // Split before the file names go in, so that a space in one does not break it in two.
    std::vector<std::string> command = split("sox -V1 -D " + order, ' ');
    std::ranges::replace(command, std::string("IN"), in);
    std::ranges::replace(command, std::string("OUT"), out);
    runProgram(command);
}

Speech load(const std::string& file) {
    const std::string bytes = readFile(file);
    Speech speech(bytes.size() / sizeof(float));
    std::memcpy(speech.data(), bytes.data(), speech.size() * sizeof(float));
    return speech;
}

void save(const Speech& speech, const std::string& file) {
    writeFile(file, {reinterpret_cast<const char*>(speech.data()), speech.size() * sizeof(float)});
}

Speech spoken(const std::string& speaker, const std::string& phrase) {
    const ScratchFolder scratch;
    synthesise(speaker, phrase, scratch / "in.wav");
    // Halved, to leave the filter room below clipping; mastered() sets the loudness afterwards.
    runSox("-v 0.5 IN " + rawFormat() + " OUT highpass 50", scratch / "in.wav", scratch / "out");
    return mastered(load(scratch / "out"));
}

// At the same pitch.
Speech hurried(const Speech& speech, double tempo) {
    const ScratchFolder scratch;
    save(speech, scratch / "in");
    runSox(rawFormat() + " IN " + rawFormat() + " OUT tempo -s " + std::to_string(tempo), scratch / "in",
           scratch / "out");
    return mastered(load(scratch / "out"));
}

struct Utterance {
    Speech speech;
    double pauseAfter = 0;
};

void fitInto(double seconds, std::vector<Utterance>& utterances) {
    double speaking = 0;
    for (const auto& [speech, pauseAfter] : utterances) {
        speaking += secondsOf(speech);
        // Pauses keep their length, so only the rest is left for speaking.
        seconds -= pauseAfter;
    }
    if (speaking <= seconds) return;
    // One tempo for all phrases. Speech of 3.3 s with 2.75 s left goes at 1.2; 4 s would need
    // 1.45, gets 1.35 and runs over.
    const double tempo = std::min(speaking / seconds, fastestTempo);
    for (Utterance& utterance : utterances) utterance.speech = hurried(utterance.speech, tempo);
}

Speech inARow(const std::vector<Utterance>& utterances) {
    Speech whole;
    for (const auto& [speech, pauseAfter] : utterances) {
        whole.insert(whole.end(), speech.begin(), speech.end());
        // The new samples are zeros, which is silence.
        whole.resize(whole.size() + static_cast<std::size_t>(pauseAfter * samplesPerSecond));
    }
    return whole;
}

void writeMp3(const Speech& speech, const fs::path& file) {
    const ScratchFolder scratch;
    save(speech, scratch / "in");
    runSox(rawFormat() + " IN -b 16 OUT", scratch / "in", scratch / "out.wav");
    fs::create_directories(file.parent_path());
    // The process number keeps programs that make the same file apart, but threads of one program
    // must not share a file. Lying in the same folder, it can replace the file in one step.
    const std::string unfinished = file.string() + "." + std::to_string(getpid()) + ".part";
    // Only in a file, not a pipe, can lame go back and note how much silence its encoding put in front.
    runProgram(
        {"lame", "--quiet", "--noreplaygain", "--resample", "44.1", "--abr", "48", scratch / "out.wav", unfinished});
    fs::rename(unfinished, file);
}

}  // namespace

Recorder::Recorder(const Table& pronunciations) : spellings(pronunciations.begin(), pronunciations.end()) {}

std::string Recorder::respelled(std::string phrase) const {
    // Each row works on what the rows before it have left, so their order counts.
    for (const auto& [pattern, spelling] : spellings) phrase = std::regex_replace(phrase, pattern, spelling);
    return phrase;
}

void Recorder::record(const Job& job) const {
    // Said in one go, "B. Bat." would run together.
    std::vector<Utterance> utterances;
    for (const Phrase& phrase : phrasesOf(job.line.words))
        utterances.push_back({spoken(job.line.speaker, respelled(joined(phrase.words, " "))),
                              phrase.endsSentence() ? pauseAtFullStop : pauseAtComma});
    // Comes before fitInto(), which would otherwise set time aside for a pause that nothing
    // follows.
    utterances.back().pauseAfter = 0;
    fitInto(job.seconds, utterances);
    writeMp3(inARow(utterances), job.file);
}
