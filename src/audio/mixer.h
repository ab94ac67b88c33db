#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "audio/limiter.h"
#include "audio/playback.h"
#include "runtime/services.h"

// All that sounds: the words, and the soundtracks that videos keep time by. Its time passes only by mix() or
// advance(). Any thread may use it.
class Mixer final : public SoundPlayer {
public:
    explicit Mixer(std::filesystem::path courseFolder);

    SoundHandle play(std::string_view path) override;
    void stop(SoundHandle playback) override;
    void stopAll() override;

    // A paused playback that is mixed for as long as the caller keeps it. `sound` is null for a silent video.
    [[nodiscard]] std::shared_ptr<Playback> addSoundtrack(std::string_view path, std::unique_ptr<Sound> sound,
                                                          double seconds);

    // The next samples, for a device.
    void mix(std::span<Sample> out);
    // Lets time pass unheard. Decodes nothing.
    void advance(double seconds);

    // The file of each word that plays and of each video whose sound runs, oldest first.
    std::vector<std::string> playing() const;
    // Whether anything, heard or not, needs time to pass.
    bool busy() const;
    // `listener` is called whenever something starts to play, and must not call back. An empty one ends that.
    void onStart(std::function<void()> listener);

private:
    struct Voice {
        std::uint64_t id = 0;  // of a word
        std::string file;
        std::weak_ptr<Playback> playback;
        std::shared_ptr<Playback> word;  // a word belongs to the mixer, a soundtrack to its video
    };

    std::shared_ptr<Playback> makePlayback(std::unique_ptr<Sound> sound, std::int64_t length);
    void dropEnded();

    const std::filesystem::path courseFolder;

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
    double owedSamples = 0;  // the fraction of one that advance() has left over
    std::vector<Sample> scratch;
    Limiter limiter;

    std::mutex listenerMutex;
    std::function<void()> startListener;
};
