/*
 * Rebuilds the course's tree in the scratch folder as real directories holding links. A directory
 * is visited before its contents, so each link's parent exists.
 */
#include "support/course_copy.h"

#include "support/test_course.h"

namespace fs = std::filesystem;

CourseCopy::CourseCopy() {
    // Links, because the videos are large.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(builtCourse())) {
        const fs::path copy = path / entry.path().lexically_relative(builtCourse());
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}
