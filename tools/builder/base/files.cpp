/*
 * Reads and writes whole files as bytes, lists files by extension and hashes bytes. writeFile()
 * compares with the old content first, and goes through a second file when it has to write.
 */
#include "base/files.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "base/entry.h"

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream) throw ContentError("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && readFile(file) == bytes) return;
    // Made absolute first, since a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path unfinished = fs::path(file) += ".part";
    std::ofstream stream{unfinished, std::ios::binary};
    stream << bytes;
    // Closing flushes what is still buffered, so that a late failure shows in the check below.
    stream.close();
    if (!stream) {
        fs::remove(unfinished);
        throw std::runtime_error("cannot write " + file.string());
    }
    // The unfinished file lies in the same folder, so the rename needs no copying between disks.
    fs::rename(unfinished, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.path().extension() == extension) files.push_back(item.path());
    std::ranges::sort(files);
    return files;
}

std::string fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    // The product wraps round at 64 bits, as the hash requires.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    std::ostringstream digits;
    digits << std::hex << std::setfill('0') << std::setw(16) << hash;
    return digits.str();
}
