#include "app/speaker.h"

#include <SDL.h>

#include <atomic>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto silenceBeforeRelease = 10s;
constexpr auto stallBeforeLoss = 2s;  // a sleeping sink can take a second to wake
constexpr auto watchInterval = 100ms;
constexpr auto unheardStep = 8ms;
constexpr auto retryInterval = 5s;

// SDL's connection to the sound system. It is set up apart from SDL_Init, whose counters belong to the main thread.
class AudioDriver {
public:
    AudioDriver() = default;
    AudioDriver(const AudioDriver&) = delete;
    ~AudioDriver() {
        disconnect();
        SDL_TLSCleanup();  // SDL keeps its last error for each thread, and frees that only for threads of its own
    }

    bool connect() { return connected = connected || SDL_AudioInit(nullptr) == 0; }
    void disconnect() {
        if (std::exchange(connected, false)) SDL_AudioQuit();
    }

private:
    bool connected = false;
};

}  // namespace

// The default device, which pulls from the mixer for as long as it is open.
class Speaker::Device {
public:
    explicit Device(Mixer& mixer) : mixer(mixer) {
        const SDL_AudioSpec format{.freq = samplesPerSecond,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = bufferSamples,
                                   .callback = fill,
                                   .userdata = this};
        id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (id) SDL_PauseAudioDevice(id, 0);
    }
    ~Device() {
        if (id) SDL_CloseAudioDevice(id);
    }

    bool works() const {
        return id && SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING &&
               Clock::now() - lastFill.load() < stallBeforeLoss;
    }

private:
    static void fill(void* self, Uint8* stream, int bytes) {
        auto& device = *static_cast<Device*>(self);
        device.mixer.mix({reinterpret_cast<Sample*>(stream), bytes / sizeof(Sample)});
        device.lastFill = Clock::now();
    }

    Mixer& mixer;
    SDL_AudioDeviceID id = 0;
    std::atomic<Clock::time_point> lastFill = Clock::now();
};

Speaker::Speaker(Mixer& mixer) : mixer(mixer) {
    mixer.onStart([this] {
        const std::lock_guard lock{mutex};
        soundStarted = true;
        changed.notify_one();
    });
    thread = std::thread{&Speaker::run, this};
}

Speaker::~Speaker() {
    mixer.onStart({});
    {
        const std::lock_guard lock{mutex};
        closing = true;
    }
    changed.notify_one();
    thread.join();
}

void Speaker::run() {
    AudioDriver driver;
    do {
        Clock::time_point unheardSince = Clock::now();
        if (driver.connect()) {
            const Device device{mixer};
            if (device.works()) {
                if (playUntilSilent(device)) continue;
                unheardSince = Clock::now();
            }
        }
        driver.disconnect();  // a sound server that comes back needs a new connection
        keepTimeUnheard(unheardSince);
    } while (waitForSound());
}

bool Speaker::playUntilSilent(const Device& device) {
    Clock::time_point lastSound = Clock::now();
    while (Clock::now() - lastSound < silenceBeforeRelease && sleep(watchInterval)) {
        if (!device.works()) return false;
        if (mixer.busy()) lastSound = Clock::now();
    }
    return true;
}

void Speaker::keepTimeUnheard(Clock::time_point since) {
    const Clock::time_point nextTry = Clock::now() + retryInterval;
    bool startedAnew = false;
    // Looking for a device holds time up, so it waits for the start of a sound and never jolts a running video.
    while (mixer.busy() && !(startedAnew && since >= nextTry) && sleep(unheardStep)) {
        const Clock::time_point now = Clock::now();
        mixer.advance(std::chrono::duration<double>{now - std::exchange(since, now)}.count());
        const std::lock_guard lock{mutex};
        startedAnew = std::exchange(soundStarted, false);
    }
}

bool Speaker::waitForSound() {
    std::unique_lock lock{mutex};
    soundStarted = false;
    lock.unlock();
    const bool busy = mixer.busy();  // not under our lock, which the mixer's listener takes under the mixer's
    lock.lock();
    changed.wait(lock, [&] { return busy || soundStarted || closing; });
    return !closing;
}

bool Speaker::sleep(std::chrono::milliseconds time) {
    std::unique_lock lock{mutex};
    return !changed.wait_for(lock, time, [this] { return closing; });
}
