/*
 * Builds one lesson again and again with small changes and counts the videos made each time, by
 * the lines of the messages. The steps build on each other, since what folder "one" already holds
 * decides what is made next.
 */
#include "command/production.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/files.h"
#include "draft.h"

TEST(Production, MakesOnlyWhatChangedAndTheSameBytesEachTime) {
    const Draft draft;
    const auto videosMade = [&](const std::string& pages, const std::string& folder) {
        draft.write(pages);
        std::ostringstream messages;
        EXPECT_TRUE(build(draft.sources, {Draft::lesson}, draft.folder / folder, messages)) << messages.str();
        return std::ranges::count(messages.str(), '\n');
    };
    EXPECT_EQ(videosMade("s1: {guide: One., scene: ant}", "one"), 1);
    // Another picture on the slide leaves the guide's video as it is, but a new gesture in the
    // guide's script makes it anew.
    EXPECT_EQ(videosMade("s1: {guide: One., scene: egg}", "one"), 0);
    EXPECT_EQ(videosMade("s1: {guide: (hop tiko) One., scene: egg}", "one"), 1);

    // A new folder has nothing to reuse, so its files are made from scratch before they are
    // compared byte by byte.
    videosMade("s1: {guide: (hop tiko) One., scene: egg}", "two");
    for (const char* file : {"Unit_2_1_3.module", "video/Unit_2_1_3/s1-guide.mp4"})
        EXPECT_TRUE(readFile(draft.folder / "one" / file) == readFile(draft.folder / "two" / file)) << file;

    // Without a guide the old video has to go.
    videosMade("s1: {scene: egg}", "one");
    EXPECT_THAT(filesIn(draft.folder / "one", ".mp4"), testing::IsEmpty());
}
