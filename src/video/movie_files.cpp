/*
 * Opens videos from the course folder as movies that keep the mixer's time. open() checks the
 * path, then either builds the movie at once or hands the work to deferredMovie() while the
 * library is still loading. From then on the soundtrack answers for time and control, and the file
 * is asked only for the picture at the soundtrack's position.
 */
#include "video/movie_files.h"

#include "module/safe_path.h"
#include "video/deferred_movie.h"

namespace {

// The pictures follow the soundtrack, which keeps time whether or not there is anything to hear.
class FileMovie final : public Movie {
public:
    // The sound comes from `file`, since `opened` is empty after the move. This works because
    // `file` is declared before `soundtrack`, and members are initialized in that order.
    FileMovie(std::unique_ptr<VideoFile> opened, std::string_view path, Mixer& mixer)
        : file(std::move(opened)), soundtrack(mixer.addSoundtrack(path, file->openSound(), file->duration())) {}

    double duration() const override { return soundtrack->duration(); }
    double position() const override { return soundtrack->position(); }
    bool playing() const override { return soundtrack->playing(); }

    void play() override { soundtrack->play(); }
    void pause() override { soundtrack->pause(); }
    void seek(double seconds) override { soundtrack->seek(seconds); }
    void setVolume(double volume) override { soundtrack->setVolume(volume); }

    std::int64_t pictureNumber() override { return file->pictureAt(position()); }
    Pixels picture(int width, int height) override { return file->picture(file->pictureAt(position()), width, height); }

private:
    std::unique_ptr<VideoFile> file;
    std::shared_ptr<Playback> soundtrack;
};

}  // namespace

MovieFiles::MovieFiles(std::filesystem::path courseFolder, Mixer& mixer, Loading loading)
    : courseFolder(std::move(courseFolder)), mixer(mixer), loading(loading) {}

void MovieFiles::startLoading() {
    library.startLoading();
}

std::shared_ptr<Movie> MovieFiles::open(std::string_view path) {
    std::error_code error;
    // With an error code, a failed lookup does not throw but counts as no regular file.
    if (!staysInside(path) || !std::filesystem::is_regular_file(courseFolder / path, error)) return nullptr;

    // This may run after open() has returned, so it owns a copy of the path.
    const auto openNow = [this, path = std::string{path}]() -> std::shared_ptr<Movie> {
        std::unique_ptr<VideoFile> file = library.open(courseFolder / path);
        return file ? std::make_shared<FileMovie>(std::move(file), path, mixer) : nullptr;
    };
    if (loading == Loading::OnDemand || library.ready()) return openNow();
    return deferredMovie([this] { return library.ready(); }, openNow);
}
