#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "audio/mixer.h"

// Makes a mixer heard, and keeps its time going by the clock where there is no sound device or that is lost.
//
// It does all of this on a thread of its own, SDL's audio set-up included: make one after the first frame, and destroy
// it before SDL is shut down. The device is let go after ten silent seconds and opened again for the next sound, which
// waits for it.
class Speaker {
public:
    static constexpr int bufferSamples = 512;

    explicit Speaker(Mixer& mixer);
    ~Speaker();

private:
    using Clock = std::chrono::steady_clock;
    class Device;

    void run();
    // Gives false where the device was lost.
    bool playUntilSilent(const Device& device);
    // Until all is silent, or it is time to look for a device again.
    void keepTimeUnheard(Clock::time_point since);
    // These give false once the speaker is being destroyed.
    bool waitForSound();
    bool sleep(std::chrono::milliseconds time);

    Mixer& mixer;
    std::mutex mutex;
    std::condition_variable changed;
    bool soundStarted = false, closing = false;
    std::thread thread;
};
