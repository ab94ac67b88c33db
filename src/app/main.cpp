#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/loop.h"
#include "app/quiet.h"
#include "app/speaker.h"
#include "assembly/assembly.h"
#include "module/module_file.h"
#include "shell/screens.h"

namespace {

[[noreturn]] void playCourse(const std::filesystem::path& folder) {
    Window window;
    Assembly course{folder, {.wake = Loop::wake}, MovieFiles::Loading::InBackground};
    if (!course.open(shellModule))
        throw std::runtime_error{(folder / shellModule).concat(moduleExtension).string() + " is missing or damaged"};
    Loop loop{window, course.stage()};
    loop.paint();

    // None of this may delay the first picture.
    const Speaker speaker{course.mixer()};
    course.movies().startLoading();
    window.setIcon(folder / "icon.svg");

    loop.run();
    // There is nothing to save, and destructors would wait for a sound device or a library that is still opening.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main() {
    keepLibrariesQuiet();
    try {
        playCourse(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "First English: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
