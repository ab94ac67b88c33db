/*
 * Lays out a course copy with the program in a folder that is then closed to writing, builds the
 * command that starts it there, and reads back the sound it gave to a captured device.
 */
#include "desktop/installation.h"

#include <fstream>

#include "audio/sound.h"

namespace fs = std::filesystem;

Installation::Installation(std::string_view lost) {
    if (!lost.empty()) scratch.remove(lost);
    // Listed before the two new folders are made, or they would be among the entries to move.
    const std::vector<fs::path> content(fs::directory_iterator{scratch.folder()}, {});
    fs::create_directory(folder);
    fs::create_directory(userHome);
    for (const fs::path& entry : content) fs::rename(entry, folder / entry.filename());
    // Started through a link, the program would look for the course where the link leads.
    for (const fs::path built : {PROGRAM_FILE, DECODER_FILE}) {
        // By default copy_file refuses a target that exists, so a link of that name has to go
        // first.
        fs::remove(folder / built.filename());
        fs::copy_file(built, folder / built.filename());
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
}

Installation::~Installation() {
    // Runs before the scratch folder is destroyed, whose contents could not be deleted from a
    // read-only folder.
    fs::permissions(folder, fs::perms::owner_all);
}

std::vector<std::string> Installation::command(const std::string& display, SoundDevice device) const {
    // These are arguments for env, which Process puts in front.
    std::vector<std::string> words{"--ignore-environment", "--chdir=/", "DISPLAY=" + display,
                                   "HOME=" + userHome.string()};
    if (device == SoundDevice::Captured)
        words.insert(words.end(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + capture.string()});
    else
        words.push_back("ALSA_CARD=NoSuchCard");
    words.push_back(folder / fs::path{PROGRAM_FILE}.filename());
    return words;
}

std::vector<float> Installation::heard(std::size_t first) const {
    std::ifstream file{capture, std::ios::binary};
    file.seekg(static_cast<std::streamoff>(first * sizeof(Sample)));
    std::vector<float> left;
    for (Sample sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) left.push_back(sample.left);
    return left;
}
