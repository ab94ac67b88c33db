// Writes the contact sheet of a module: what a child sees who plays it through, and stills of its videos.

#include <iostream>

#include "photographer.h"

namespace {

namespace fs = std::filesystem;

// Plays one module through and writes sheets of what was seen, then lists each different fault
// once, in sorted order. The sections are taken only after playThrough() has returned, and the
// sheets are written before the faults are gathered, so a module with faults still gets its
// sheets. The exit code is 0 without faults, 1 with them or after an exception, and 2 for wrong
// arguments.
std::set<std::string> faultsOf(Driver& course, const Pupil& pupil) {
    std::set<std::string> faults;
    for (const std::string& event : course.takeEvents())
        if (event.starts_with("fault ")) faults.insert(event);
    for (const std::string& complaint : pupil.complaints()) faults.insert("fault " + complaint);
    return faults;
}

bool writeContactSheet(const fs::path& folder, const std::string& module, const fs::path& file) {
    Driver course{folder};
    course.open(module);
    Photographer photographer{course.stage(), folder};
    Pupil pupil{course, photographer};
    pupil.playThrough();

    for (const fs::path& sheet : writeSheets(photographer.takeSections(), file)) std::cout << sheet.string() << '\n';
    const std::set<std::string> faults = faultsOf(course, pupil);
    for (const std::string& fault : faults) std::cout << fault << '\n';
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool namesFolder = arguments.size() == 4 && arguments[0] == "--from";
    if (arguments.size() != 2 && !namesFolder) {
        std::cerr << "usage: sheet [--from COURSE_FOLDER] MODULE FILE.png\n";
        return 2;
    }
    const fs::path folder = namesFolder ? fs::absolute(arguments[1]) : courseBesideProgram();
    // The module and the file come last, with or without --from.
    return writeContactSheet(folder, arguments[arguments.size() - 2], arguments.back()) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "sheet: " << error.what() << '\n';
    return 1;
}
