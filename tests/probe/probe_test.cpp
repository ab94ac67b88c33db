/*
 * Tests whether a press can reach an instance, first through TestCourse in this process and then
 * through the probe program run by a shell. Both work on a module that writeLayout puts into a
 * CourseCopy as m.module. The program reads one command per line from a file and writes one JSON
 * answer per line, which ask turns into values to compare.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "module/module_file.h"
#include "support/course_copy.h"
#include "support/test_course.h"

namespace {

using Json = nlohmann::json;

Placement target(std::string name, Shape art) {
    Placement placement = place(Symbol{.button = true, .children = {place(std::move(art))}});
    placement.name = std::move(name);
    return placement;
}

Shape block(Box box) {
    return {.path = Path::rectangle(box), .fill = 0xFF0000FF};
}

void writeLayout(CourseCopy& copy, const Symbol& layout) {
    const std::vector<std::uint8_t> bytes = writeModule(layout);
    copy.write("m.module", std::string(bytes.begin(), bytes.end()));
}

// What the real program answers.
std::vector<Json> ask(CourseCopy& copy, std::string_view commands) {
    copy.write("commands", commands);
    // PROBE is a string literal from the build, joined to its neighbours by the preprocessor's
    // quoting. After the cd, the dot and both redirections mean the copy's folder, so the answers
    // and a.png land there.
    const std::string line = "cd '" + copy.folder().string() + "' && '" PROBE "' . <commands >answers";
    EXPECT_EQ(std::system(line.c_str()), 0);
    std::ifstream stream(copy.folder() / "answers");
    std::vector<Json> answers;
    for (std::string answer; std::getline(stream, answer);) answers.push_back(Json::parse(answer));
    return answers;
}

}  // namespace

TEST(Probe, FindsAPointWhereverAPressCanReach) {
    // A box is x, y, width and height, so the card spans 100 to 500 both ways. A cover moved by 4
    // leaves a strip 4 wide, and a card moved by -495 leaves 5 to the right of x = 0.
    const Box card{100, 100, 400, 400};
    const struct {
        std::string why;
        Shape art;
        Box cover;
        bool reachable = true;
    } cases[] = {
        {.why = "all but a sliver is covered", .art = block(card), .cover = card.moved(4, 0)},
        {.why = "a hairline", .art = {.path = Path::ellipse(card), .stroke = 0xFF, .strokeWidth = 0.1}},
        {.why = "mostly off the stage", .art = block(card.moved(-495, 0))},
        {.why = "covered", .art = block(card), .cover = card, .reachable = false},
        {.why = "off the stage", .art = block(card.moved(0, 620)), .reachable = false},
    };
    CourseCopy copy;
    for (const auto& [why, art, cover, reachable] : cases) {
        // The cover comes later among the children, so it lies above the target.
        writeLayout(copy, {.children = {target("a", art), target("cover", block(cover))}});
        TestCourse course("m", copy.folder());
        ASSERT_EQ(course.reachable("a"), reachable) << why;
        if (!reachable) continue;
        course.hover("a");
        EXPECT_EQ(course.instance("a").look(), Look::Over) << why;
    }
}

TEST(Probe, AnswersEveryLineAndCarriesOnAfterAWrongOne) {
    CourseCopy copy;
    writeLayout(copy, {.frames = 9, .children = {target("a", block({10, 20, 30, 40}))}});
    // Numbering the answers from 0, the bad commands are 2, 3 and 4. They must leave the frame
    // alone: only "tick 2" moves it, from 1 to 3.
    const auto answers =
        ask(copy, "open nowhere\nopen m\njump 3\ntick x\nmove 1\ntick 2\nmove 15 25\npress\ntree\nshot a.png 64\n");
    // The lines below index into the answers, so a wrong count has to end the test here.
    ASSERT_EQ(answers.size(), 10U);
    EXPECT_TRUE(answers[0]["events"][0].get<std::string>().starts_with("fault "));
    for (std::size_t line = 0; line < answers.size(); ++line)
        EXPECT_EQ(answers[line].contains("error"), line >= 2 && line <= 4) << answers[line];
    EXPECT_EQ(answers[6], Json::parse(R"({"events": [], "playing": [], "cursor": "hand"})"));
    const Json& root = answers[8]["tree"];
    EXPECT_EQ(root["module"], "m");
    EXPECT_EQ(root["frame"], 3);
    EXPECT_EQ(root["children"][0]["state"], "down");
    EXPECT_EQ(root["children"][0]["box"], (Json{10, 20, 30, 40}));
    EXPECT_TRUE(copy.read("a.png").starts_with("\x89PNG"));
}
