/*
 * Keeps one place in a sound under a mutex. seek(), addTo() and skip() go through moveOn(), which
 * stops at the length and ends the running, so a playback at its end must be sought back before
 * play() sets it going.
 */
#include "audio/playback.h"

#include <algorithm>
#include <cmath>

Playback::Playback(std::unique_ptr<Sound> sound, std::int64_t length, std::function<void()> onPlay)
    : sound(std::move(sound)), length(length), onPlay(std::move(onPlay)) {}

void Playback::play() {
    {
        const std::lock_guard lock{mutex};
        running = next < length;
    }
    // Unlocked, so that the listener may ask this playback. It is called even where nothing began
    // to run.
    onPlay();
}

void Playback::pause() {
    const std::lock_guard lock{mutex};
    running = false;
}

void Playback::seek(double seconds) {
    const std::lock_guard lock{mutex};
    // From 0, so that moveOn() lands on the absolute place; seeking to the end also pauses.
    next = 0;
    moveOn(std::llround(std::clamp(seconds, 0.0, duration()) * samplesPerSecond));
}

void Playback::setVolume(double newVolume) {
    const std::lock_guard lock{mutex};
    volume = static_cast<float>(std::clamp(newVolume, 0.0, 1.0));
}

bool Playback::playing() const {
    const std::lock_guard lock{mutex};
    return running;
}

bool Playback::audible() const {
    const std::lock_guard lock{mutex};
    return running && sound && volume > 0;
}

double Playback::duration() const {
    return static_cast<double>(length) / samplesPerSecond;
}

double Playback::position() const {
    const std::lock_guard lock{mutex};
    return static_cast<double>(heard) / samplesPerSecond;
}

void Playback::addTo(std::span<Sample> sum, std::span<Sample> scratch) {
    const std::lock_guard lock{mutex};
    if (!running) return;
    // Near the end just a part is filled: 900 of 1000 samples in, a block of 512 gets 100.
    const std::int64_t first = next, count = std::min(std::ssize(sum), length - first);
    if (sound && volume > 0) {
        sound->read(first, scratch.first(count));
        for (std::int64_t i = 0; i < count; ++i) {
            sum[i].left += scratch[i].left * volume;
            sum[i].right += scratch[i].right * volume;
        }
    }
    moveOn(count);
    // The block is yet to be heard: from 1024 with 512 samples, `next` is 1536 and `heard` goes
    // back to 1024. At the end it stays at the length.
    if (running) heard = first;
}

void Playback::skip(std::int64_t samples) {
    const std::lock_guard lock{mutex};
    if (running) moveOn(samples);
}

void Playback::moveOn(std::int64_t samples) {
    heard = next = std::min(next + samples, length);
    if (next == length) running = false;
}
