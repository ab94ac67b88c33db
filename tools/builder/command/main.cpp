/*
 * Reads the command line and either lists the spoken lines or builds the course. Both commands
 * share the font, the sources and the choice of modules; only a build copies the supplies, before
 * the modules are made. The exit code is 0 when all went well, 1 when something failed and 2 for
 * an unknown command.
 */
#include <iostream>

#include "base/files.h"
#include "command/production.h"
#include "paint/measure.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* usage =
    "usage: builder build [--into FOLDER] [MODULE...]   make the modules and their videos\n"
    "       builder lines [MODULE...]                   list what is spoken in them\n"
    "Without a module it takes the whole course.\n";

// What the course folder holds besides modules, videos and the program.
void copySupplies(const Sources& sources, const fs::path& course) {
    const std::pair<fs::path, fs::path> supplies[] = {
        {FONT_FILE, "font/Andika-Bold.ttf"},
        {FONT_LICENCE, "credits/font-licence.txt"},
        {PICTURE_LICENCE, "credits/picture-licence.txt"},
        {sources.folder / "credits.txt", "credits/credits.txt"},
        {sources.folder / "art/icon.svg", "icon.svg"},
    };
    for (const auto& [from, to] : supplies) writeFile(course / to, readFile(from));
    // Sounds from deeper folders land side by side here, so their file names must differ.
    for (const fs::path& sound : filesIn(sources.folder / "snd", ".mp3"))
        writeFile(course / "snd" / sound.filename(), readFile(sound));
}

bool run(const std::string& command, std::vector<std::string> modules) {
    fs::path course = COURSE_DIR;
    if (modules.size() >= 2 && modules[0] == "--into") {
        // Takes off a closing slash, so "out/" and "out" both give "out". build() appends to this
        // path to name the folder of stamps, which would otherwise end up inside the course.
        course = (fs::path(modules[1]) / "").parent_path();
        modules.erase(modules.begin(), modules.begin() + 2);
    }
    useFont(FONT_FILE);
    const Sources sources{COURSE_SOURCES, PICTURE_SET};
    if (modules.empty()) modules = sources.modules();
    // The list goes to standard output and complaints to standard error, so the list can be
    // redirected alone.
    if (command == "lines") return listLines(sources, modules, std::cout, std::cerr);
    copySupplies(sources, course);
    return build(sources, modules, course, std::cerr);
}

}  // namespace

int main(int count, char** arguments) {
    const std::string command = count > 1 ? arguments[1] : "";
    if (command != "build" && command != "lines") {
        std::cerr << usage;
        return 2;
    }
    try {
        // A known command means that count is at least 2, so this range is valid and may be empty.
        return run(command, {arguments + 2, arguments + count}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
