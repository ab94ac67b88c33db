/*
 * Sets up a scratch copy of the course in which a test supplies the lesson. The shared material is
 * linked, not copied, and the lesson file is written afresh by each call to write; layOut then
 * reads it with made-up speech timing.
 */
#include "draft.h"

#include <mutex>

#include "base/files.h"
#include "base/words.h"
#include "paint/measure.h"

namespace fs = std::filesystem;

namespace {

// Returns its argument so that the constructor can fill the folder while it initializes sources.
// This needs folder to be declared before sources in the class.
fs::path linkSourcesInto(const fs::path& folder) {
    static std::once_flag once;
    std::call_once(once, [] { useFont(FONT_FILE); });
    for (const char* shared : {"art", "kit", "narration", "snd", "writing.yaml"})
        fs::create_symlink(fs::path(COURSE_SOURCES) / shared, folder / shared);
    return folder;
}

// Three words start at 0, 0.5 and 1 and give a length of 1.5, voiced throughout.
Recording evenlySpoken(const Line& line) {
    Recording recording;
    for (std::size_t words = split(line.words, ' ').size(); words > 0; --words, recording.length += 0.5)
        recording.wordStarts.push_back(recording.length);
    recording.voiced = {{0, recording.length}};
    return recording;
}

}  // namespace

Draft::Draft() : sources(linkSourcesInto(folder.path), PICTURE_SET) {}

void Draft::write(const std::string& pages, const std::string& module) const {
    writeFile(folder / "lessons" / (module + ".yaml"), "title: A Test\npicture: ant\npages:\n  " + pages + "\n");
}

BuiltModule Draft::layOut(const std::string& module) const {
    return sources.layOut(module, evenlySpoken);
}
