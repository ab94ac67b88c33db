/*
 * Looks up drawings in the art folder and checks that each file and note leads to a picture, that
 * colours and shadows are applied, and that bad requests throw. The tests share one collection,
 * which is built at the first call of pictures().
 */
#include "art/pictures.h"

#include <gmock/gmock.h>

#include "base/entry.h"
#include "base/files.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::filesystem::path art = ART_FOLDER;
constexpr Colour yellow = 0xFFD92EFF;

const Pictures& pictures() {
    static const Pictures all{art, PICTURE_SET};
    return all;
}

}  // namespace

TEST(Pictures, EveryDrawingCanBeShown) {
    for (const std::filesystem::path& file : filesIn(art / "pictures", ".svg"))
        EXPECT_NO_THROW(pictures().find(file.stem())) << file;
}

TEST(Pictures, EveryNoteLeadsToAPictureThatHasItsMainColour) {
    const Entry notes = Entry::load(art / "pictures.yaml");
    for (const Entry& note : notes.values()) {
        EXPECT_NO_THROW(pictures().find(note.key())) << note.key();
        if (!note["paint"]) continue;
        // The colour 0xFFD92EFF has its opacity in the last byte, so the drawing has to contain
        // the other three, #FFD92E.
        EXPECT_THAT(pictures().find(note.key(), {.paint = yellow})->svg, HasSubstr("#FFD92E")) << note.key();
    }
}

TEST(Pictures, OursHideTheSetsUnlessTheSetIsAskedFor) {
    // A bare name and the same name with "set:" give different bears, while "tree" leads to the
    // set's own deciduous-tree.
    EXPECT_NE(pictures().find("bear")->svg, pictures().find("set:bear")->svg);
    EXPECT_EQ(pictures().find("tree")->svg, pictures().find("set:deciduous-tree")->svg);
}

TEST(Pictures, AShadowKeepsTheShapeAndNoGradient) {
    for (const char* name : {"fish", "farmer", "cup"}) {
        const auto plain = pictures().find(name), shadow = pictures().find(name, {.style = Finish::Style::Shadow});
        // A shape uses a gradient through a fill that refers to it by url(), so no such fill may
        // be left.
        EXPECT_THAT(shadow->svg, Not(HasSubstr("fill=\"url("))) << name;
        EXPECT_NEAR(shadow->bounds.width, plain->bounds.width, 2) << name;
        EXPECT_NEAR(shadow->bounds.height, plain->bounds.height, 2) << name;
    }
}

TEST(Pictures, RefusesWhatItCannotGive) {
    EXPECT_THROW(pictures().find("elefant"), ContentError);
    EXPECT_THROW(pictures().find("icons"), ContentError) << "a section of the set's file is no picture";
    EXPECT_THROW(pictures().find("zebra", {.paint = yellow}), ContentError);
}
