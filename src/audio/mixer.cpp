/*
 * Sums the running playbacks into blocks for a device, or moves them on in silence. `mutex` guards
 * the voices: a word is held by its voice, a soundtrack just watched through a weak pointer, and
 * both mix() and advance() end by dropping what is over. Starts are reported under a second mutex,
 * so that a playback can report while the mixer is locked.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "audio/mp3.h"
#include "module/safe_path.h"

Mixer::Mixer(std::filesystem::path courseFolder) : courseFolder(std::move(courseFolder)) {}

SoundHandle Mixer::play(std::string_view path) {
    std::unique_ptr<Sound> sound = staysInside(path) ? openMp3(courseFolder / path) : nullptr;
    if (!sound) return {};
    const std::int64_t length = sound->length();
    const std::shared_ptr<Playback> word = makePlayback(std::move(sound), length);

    const std::lock_guard lock{mutex};
    voices.push_back({.id = ++lastId, .file = std::string{path}, .playback = word, .word = word});
    // Still under the lock, so that dropEnded() cannot meet the word before it runs. The listener
    // is called in here too: one that asked busy() would lock the same mutex twice.
    word->play();
    return {lastId};
}

void Mixer::stop(SoundHandle playback) {
    const std::lock_guard lock{mutex};
    std::erase_if(voices, [&](const Voice& voice) { return voice.word && voice.id == playback.id; });
}

void Mixer::stopAll() {
    const std::lock_guard lock{mutex};
    std::erase_if(voices, [](const Voice& voice) { return voice.word != nullptr; });
}

std::shared_ptr<Playback> Mixer::addSoundtrack(std::string_view path, std::unique_ptr<Sound> sound, double seconds) {
    std::shared_ptr<Playback> soundtrack = makePlayback(std::move(sound), std::llround(seconds * samplesPerSecond));
    const std::lock_guard lock{mutex};
    dropEnded();
    voices.push_back({.file = std::string{path}, .playback = soundtrack});
    return soundtrack;
}

void Mixer::mix(std::span<Sample> out) {
    std::ranges::fill(out, Sample{});
    const std::lock_guard lock{mutex};
    scratch.resize(out.size());
    for (const Voice& voice : voices)
        if (const auto playback = voice.playback.lock()) playback->addTo(out, scratch);
    // On the sum, as voices that fit singly may clip together.
    limiter.apply(out);
    dropEnded();
}

void Mixer::advance(double seconds) {
    const std::lock_guard lock{mutex};
    // Rounding is made good next time: 100.6 samples give 101 and leave -0.4, so another 100.6
    // give 100 and leave 0.2.
    owedSamples += seconds * samplesPerSecond;
    const std::int64_t samples = std::max(0LL, std::llround(owedSamples));
    owedSamples -= static_cast<double>(samples);
    for (const Voice& voice : voices)
        if (const auto playback = voice.playback.lock()) playback->skip(samples);
    dropEnded();
}

std::vector<std::string> Mixer::playing() const {
    const std::lock_guard lock{mutex};
    std::vector<std::string> files;
    for (const Voice& voice : voices)
        if (const auto playback = voice.playback.lock(); playback && playback->audible()) files.push_back(voice.file);
    return files;
}

bool Mixer::busy() const {
    const std::lock_guard lock{mutex};
    return std::ranges::any_of(voices, [](const Voice& voice) {
        const auto playback = voice.playback.lock();
        return playback && playback->playing();
    });
}

void Mixer::onStart(std::function<void()> listener) {
    // Held during a call as well, so once onStart() returns, the former listener is not running
    // and will not be called again.
    const std::lock_guard lock{listenerMutex};
    startListener = std::move(listener);
}

std::shared_ptr<Playback> Mixer::makePlayback(std::unique_ptr<Sound> sound, std::int64_t length) {
    return std::make_shared<Playback>(std::move(sound), length, [this] {
        const std::lock_guard lock{listenerMutex};
        if (startListener) startListener();
    });
}

void Mixer::dropEnded() {
    std::erase_if(voices,
                  [](const Voice& voice) { return voice.word ? !voice.word->playing() : voice.playback.expired(); });
}
