// Reads a module, then plays it, clicks on it and paints it. No clip has code, and all other files are missing.

#include "module/module_file.h"
#include "paint/measure.h"
#include "paint/painter.h"
#include "runtime/stage.h"

namespace {

// Gives a stage all three services it needs, each without result: no sound, no movie, and a
// request whose arrival is never called.
struct EmptyFolder final : SoundPlayer, MovieSource, ModuleSource {
    SoundHandle play(std::string_view) override { return {}; }
    void stop(SoundHandle) override {}
    void stopAll() override {}
    std::shared_ptr<Movie> open(std::string_view) override { return nullptr; }
    void request(std::string_view, Arrival) override {}
    void deliver() override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useFont(FONT_FILE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto layout = readModule(std::span{bytes, size});
    // Bytes that are no module are an ordinary outcome, not a failure.
    if (!layout) return 0;

    EmptyFolder folder;
    const ClipClasses classes;
    // Declared after the folder and the classes, so that it is destroyed before them.
    Stage stage{{.sounds = folder, .movies = folder, .modules = folder}, classes};
    stage.open("fuzzed", layout);

    constexpr int width = 320, height = 180, rounds = 4, ticksPerRound = 7;
    std::vector<std::uint32_t> pixels(width * height);
    Painter painter;
    for (int round = 1; round <= rounds; ++round) {
        // The centre times 0.4, 0.8, 1.2 and 1.6, so each round presses at another point.
        stage.movePointer(stageArea.centre() * (2.0 * round / (rounds + 1)));
        stage.pressPointer();
        // Between press and release, so that whatever a press changes is painted too.
        painter.paint(stage.marks(0.5), {pixels.data(), width, height, width},
                      Matrix::scaling(width / stageArea.width));
        stage.releasePointer();
        for (int tick = 0; tick < ticksPerRound; ++tick) stage.tick();
    }
    return 0;
}
