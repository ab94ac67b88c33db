#include "support/course_copy.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/test_course.h"

namespace fs = std::filesystem;

CourseCopy::CourseCopy() {
    std::string pattern = fs::temp_directory_path() / "first-english-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    root = pattern;
    // Links, because the videos are large.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(builtCourse())) {
        const fs::path copy = root / entry.path().lexically_relative(builtCourse());
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}

CourseCopy::~CourseCopy() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string CourseCopy::read(std::string_view file) const {
    std::ifstream stream(root / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void CourseCopy::write(std::string_view file, std::string_view bytes) {
    remove(file);  // or the bytes would go through the link, into the built course
    std::ofstream(root / file, std::ios::binary) << bytes;
}
