#pragma once

#include <algorithm>
#include <chrono>

// Counts even beats against the clock.
class Metronome {
public:
    using Clock = std::chrono::steady_clock;

    explicit Metronome(int beatsPerSecond) : period{Clock::duration{std::chrono::seconds{1}} / beatsPerSecond} {}

    // Makes `now` the moment of the last beat.
    void restart(Clock::time_point now) { last = now; }

    // How many beats have fallen due since the last call.
    Clock::rep takeBeats(Clock::time_point now) {
        const Clock::rep beats = (now - last) / period;
        last += beats * period;
        return beats;
    }

    // How much of the way to the next beat has passed, from 0 to 1.
    double fraction(Clock::time_point now) const {
        return std::min(1.0, std::chrono::duration<double>{now - last} / period);
    }

    Clock::time_point next() const { return last + period; }

private:
    Clock::duration period;
    Clock::time_point last = Clock::now();
};
