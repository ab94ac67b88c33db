/*
 * Makes a folder with a name of its own, and reads and writes whole files in it.
 */
#include "scratch/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path newFolder() {
    std::string name = fs::temp_directory_path() / "first-english-XXXXXX";
    // mkdtemp() writes the name it chose over the Xs.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    return name;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(newFolder()) {}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed stays.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string ScratchFolder::read(std::string_view file) const {
    std::ifstream stream{path / file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

void ScratchFolder::write(std::string_view file, std::string_view bytes) const {
    // Removes a link itself, where opening it would write to its target.
    fs::remove(path / file);
    std::ofstream{path / file, std::ios::binary} << bytes;
}
