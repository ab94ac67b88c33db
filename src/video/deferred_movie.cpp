/*
 * Stands in for a movie until it can be opened, then forwards to it. Each call goes through
 * opened(), which makes the single attempt to open and hands on the volume and the wish to play
 * that have been stored so far. Before that, and after a failed attempt, times are 0 and there is
 * no picture.
 */
#include "video/deferred_movie.h"

#include <utility>

namespace {

class DeferredMovie final : public Movie {
public:
    DeferredMovie(std::function<bool()> canOpen, std::function<std::shared_ptr<Movie>()> open)
        : canOpen(std::move(canOpen)), open(std::move(open)) {}

    double duration() const override { return opened() ? movie->duration() : 0; }
    double position() const override { return opened() ? movie->position() : 0; }
    // While waiting, this gives the wish to play. After a failed attempt `open` is empty, so it
    // gives false whatever was wished.
    bool playing() const override { return opened() ? movie->playing() : open && toPlay; }

    void play() override {
        toPlay = true;
        if (opened()) movie->play();
    }
    void pause() override {
        toPlay = false;
        if (opened()) movie->pause();
    }
    void seek(double seconds) override {
        if (opened()) movie->seek(seconds);
    }
    void setVolume(double newVolume) override {
        volume = newVolume;
        if (opened()) movie->setVolume(volume);
    }

    std::int64_t pictureNumber() override { return opened() ? movie->pictureNumber() : -1; }
    Pixels picture(int width, int height) override { return opened() ? movie->picture(width, height) : Pixels{}; }

private:
    bool opened() const {
        // The exchange empties `open` before the call, so a null result is not tried again and
        // canOpen is not asked any more.
        if (open && canOpen() && (movie = std::exchange(open, nullptr)())) {
            movie->setVolume(volume);
            if (toPlay) movie->play();
        }
        return movie != nullptr;
    }

    std::function<bool()> canOpen;
    mutable std::function<std::shared_ptr<Movie>()> open;  // empty once it has been tried
    mutable std::shared_ptr<Movie> movie;
    bool toPlay = false;
    double volume = 1;
};

}  // namespace

std::shared_ptr<Movie> deferredMovie(std::function<bool()> canOpen, std::function<std::shared_ptr<Movie>()> open) {
    return std::make_shared<DeferredMovie>(std::move(canOpen), std::move(open));
}
