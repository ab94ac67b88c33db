/*
 * Feeds faulty lessons to the builder and checks that each is refused with a message that names
 * the file and tells the writer what is wrong. Most of it is one table: a Draft writes the pages,
 * layOut reads them, and the error's text is compared. The last test runs a whole build, first
 * with a good lesson and then with a bad one, to see that the earlier result survives.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "base/files.h"
#include "command/production.h"
#include "draft.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Puts three good cards first, so that the fourth alone decides the outcome. An empty string
// leaves just a trailing comma, which YAML allows, and so a list of three cards.
std::string boardWith(const std::string& lastCard) {
    const std::string card = "{show: 2 egg, answer: 2}, ";
    return "s3: {clips: {class: ani_1_37, cards: [" + card + card + card + lastCard + "]}}";
}

// The script goes in as it stands, so a case can pass broken brackets or an unknown speaker.
std::string videoWith(const std::string& script, const std::string& frames = "2+") {
    return "title: {clips: {class: loader_1_1, video: {frames: " + frames + ", scene: [meadow, pelka], script: [" +
           script + "]}}}";
}

}  // namespace

TEST(BadContent, StopsTheBuildAndSaysWhereAndWhatToDo) {
    // Some cases hang on numbers. Draft gives each word half a second, so five words need 2.5 s
    // and can't fit into the 2 s of frames 2-25. Frames 2-32 go one past the video's last frame,
    // 31.
    const struct {
        std::string pages, says;
    } cases[] = {
        {"s1: {scenery: ant}", "unknown key \"scenery\"; use one of: scene"},
        {"s4: {scene: ant}", "unknown key \"s4\""},
        {"s1: {scene: tigger}", "unknown picture \"tigger\"; the nearest are: tiger"},
        {"s1: {scene: pelka juggle}", "unknown pose \"juggle\""},
        {"s1: {scene: violet igloo}", "\"igloo\" cannot be painted"},
        {"s1: {scene: {use: no-such}}", "unknown kit name"},
        {"s1: {clips: ani_1_41}", "unknown class \"ani_1_41\"; use one of: "},
        {"s1: {clips: {name: ans_1}}", "unknown instance \"ans_1\""},
        {"s1: {scene: {text: 猫}}", "the font has no \"猫\""},
        {"s1: {scene: ant, script: (hop bee)}", "unknown id \"bee\""},
        {"s1: {scene: ant, script: [G: Hello!]}", "only a video has sound"},
        {"s1: {scene: [ant}", "Unit_2_1_3.yaml"},
        {boardWith(""), "give 4 cards here, for: btn_1, btn_2, btn_3, btn_4"},
        {boardWith("{show: ant}"), "the code needs an instance \"two\""},
        {boardWith("{show: ant, answer: Supercalifragilisticexpialidociouslyandsomemore}"), "overflows its box"},
        {boardWith("{answer: 1, box: [200, 200, 63, 200]}"), "under 64x64"},
        {boardWith("{answer: 1, box: [1200, 200, 200, 200]}"), "off the stage"},
        {"title: {clips: loader_1_1}", "there must be 1 videos here"},
        {"{title: {}, s1: {}, s2: {}, s3: {}}", "there must be 3 videos here"},
        {videoWith("P: One two three four five.", "2-25"), "s longer than the 2 s of its frames"},
        {videoWith("P: Hello.", "2-32"), "the frames here end on 31"},
        {videoWith("P: (juggle pelka) Hello."), "unknown verb \"juggle\""},
        {videoWith("P: (hop pelka Hello."), "brackets do not pair up"},
        {videoWith("X: Hello."), "unknown speaker \"X\""},
    };
    const Draft draft;
    for (const auto& [pages, says] : cases) {
        draft.write(pages);
        // The matcher calls the lambda itself and wants a LocatedError whose text has both parts.
        // The colon after the file name stands for the line number that follows it.
        EXPECT_THAT([&] { draft.layOut(); },
                    testing::ThrowsMessage<LocatedError>(AllOf(HasSubstr("Unit_2_1_3.yaml:"), HasSubstr(says))))
            << pages;
    }
}

TEST(BadContent, AMissingRecordingLeavesTheLastGoodBuildAsItWas) {
    const Draft draft;
    const auto course = draft.folder / "built";
    std::ostringstream messages;
    draft.write("s1: {scene: ant}");
    ASSERT_TRUE(build(draft.sources, {Draft::lesson}, course, messages));
    // Kept in memory to compare with the file after the failed build.
    const std::string good = readFile(course / "Unit_2_1_3.module");

    draft.write("s1:\n    scene: egg\n    guide: Nobody has ever said this.");
    // Unlike Draft's layOut, this call is handed no made-up timing, so a sentence without a
    // recording fails.
    EXPECT_FALSE(build(draft.sources, {Draft::lesson}, course, messages));
    EXPECT_THAT(messages.str(), AllOf(HasSubstr("Unit_2_1_3.yaml:6: there is no recording"), HasSubstr("./record")));
    EXPECT_EQ(readFile(course / "Unit_2_1_3.module"), good);
    // The module is still the sole entry, so the failed build has left nothing of its own beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(course), {}), 1);
}
