/*
 * Writes symbols to module bytes and reads them back. A sample tree with a picture, text, shape,
 * video, group and nested symbol must come back equal, with its shared parts still shared. Trees
 * that break a rule must be refused by readModule() and explained by flawOfModule(), and damaged
 * bytes must either be refused or give a symbol that can be written and read again.
 */
#include "module/module_file.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::HasSubstr;

const Picture dot{"dot", R"(<svg viewBox="0 0 9 9"><circle r="4"/></svg>)", {1, 2, 3, 4}};
const Text word{{{"caf\u00e9", 0x112233FF}, {"!", 0x445566FF}}, 40, {-5, -6, 10, 12}};
const Shape plate{Path::rectangle({0, 0, 50, 40}, 8), 0xFF0000FF, 0x00FF00FF, 3, {4, 2}};
const Video guide{"video/guide.mp4", Video::Skin::Small, false, {1, 2, 160, 90}, 12};

Symbol everyKindOfThing() {
    Placement card = place(Symbol{"card_1", true, 9, {{"open", 2}}, {1, 9}, {place(dot), place(word)}});
    // Copied before card is changed, so twin keeps the plain placement while both show the same
    // Symbol. The test below relies on that sharing.
    Placement twin = card;
    card.name = "card";
    card.first = 2;
    card.last = 7;
    card.visible = false;
    card.motion.pose = {1, 2, 3, 4, 5, 0.6, 0.7};
    card.motion.animate(Channel::Turn, 2, 5.5, 90, Ease::Out);
    card.shownIn = looks(Look::Over);
    card.ridesOn = "other";
    card.overLift = {1, 2, 3, 4, 5, 6};
    card.downLift = Matrix::translation({0, 3});
    card.arrival.set(Channel::Alpha, 3, 0.5);
    Placement window = grouped({place(dot), place(plate)});
    window.group()->mask = std::make_shared<Path>(Path::ellipse({0, 0, 9, 9}));
    return {.frames = 8, .children = {card, twin, window, place(guide)}};
}

TEST(ModuleFile, GivesBackWhatWasWrittenAndKeepsItShared) {
    const Symbol written = everyKindOfThing();
    const auto read = readModule(writeModule(written));
    ASSERT_TRUE(read);
    const auto fields = [](const Placement& p) {
        // The tuple holds references, so it is good only while the placement lives. What the
        // placement shows is left out here and compared by itself.
        return std::tie(p.name, p.first, p.last, p.visible, p.motion, p.shownIn, p.ridesOn, p.overLift, p.downLift,
                        p.arrival);
    };
    const auto head = [](const Symbol& s) { return std::tie(s.className, s.button, s.frames, s.labels, s.stops); };
    const Symbol& card = *read->children.at(0).as<Symbol>();
    const Group& window = *read->children.at(2).group();

    for (const int child : {0, 1}) EXPECT_EQ(fields(read->children[child]), fields(written.children[child]));
    EXPECT_EQ(head(card), head(*written.children[0].as<Symbol>()));
    EXPECT_EQ(*card.children.at(0).as<Picture>(), dot);
    EXPECT_EQ(*card.children.at(1).as<Text>(), word);
    EXPECT_EQ(*window.children.at(1).as<Shape>(), plate);
    EXPECT_EQ(*window.mask, *written.children[2].group()->mask);
    EXPECT_EQ(*read->children.at(3).as<Video>(), guide);
    // Compares addresses, not values: two placements of one Symbol must not come back as two equal
    // copies.
    EXPECT_EQ(read->children[1].as<Symbol>(), &card);
    // The picture was placed by two separate calls, in the card and in the window, and must still
    // be read as one object.
    EXPECT_EQ(window.children[0].as<Picture>(), card.children[0].as<Picture>());
    // Equal bytes also catch differences that the comparisons above pass over, such as the frame
    // count of the root.
    EXPECT_EQ(writeModule(*read), writeModule(written));
}

// Each level shows the next one copiesAtEach times, and the copies share one Symbol. So nested(30,
// 2) takes only 30 steps to build but stands for 2 to the power of 30, about a thousand million,
// plates.
Placement nested(int levels, std::size_t copiesAtEach) {
    return levels == 0 ? place(plate) : place(Symbol{.children = {copiesAtEach, nested(levels - 1, copiesAtEach)}});
}

Placement moving(std::vector<Track> tracks) {
    return {.motion = {.tracks = std::move(tracks)}};
}

Placement videoOf(std::string file) {
    return place(Video{.file = std::move(file), .picture = guide.picture});
}

TEST(ModuleFile, RefusesWhatIsUnsafe) {
    // The flaw is a piece of the expected message. Of the two UTF-8 rows, \xED\xA0\x80 encodes a
    // surrogate, and \xC3 is a lead byte with nothing after it. The limit on instances is met both
    // by the doubling tree and by a mere 300 videos, and the memory row repeats 40,000 letters
    // 4,000 times, which makes 160 million bytes.
    const struct {
        Placement placement;
        std::string flaw;
    } cases[] = {
        {{.motion = {.pose = {.x = NAN}}}, "no number"},
        {{.overLift = {.xx = 1e5}}, "too large"},
        {{.first = 0}, "no frame"},
        {{.first = 3, .last = 2}, "no frame"},
        {{.name = "\xED\xA0\x80"}, "UTF-8"},
        {moving({{Channel::X, {}}}), "no keys"},
        {moving({{Channel{7}, {{}}}}), "no channel"},
        {moving({{Channel::X, {{.frame = 2}, {.frame = 1}}}}), "out of order"},
        {place(Symbol{.frames = 0}), "no frames"},
        {place(Symbol{.labels = {{"end", 2}}}), "label"},
        {place(Symbol{.stops = {0}}), "stop"},
        {place(Shape{.path = {{Path::Verb::Move, Path::Verb::Curve}, {{}, {}}}}), "verbs"},
        {place(Shape{.path = {{Path::Verb::Close}, {}}}), "verbs"},
        {place(Shape{.path = Path::ellipse({0, 0, 1e5, 1e5}), .dashes = {1}}), "dashes"},
        {place(Text{.runs = {{"caf\xC3"}}, .size = 9}), "UTF-8"},
        {place(Text{.runs = {{"a"}}, .size = 1e5}), "size"},
        {place(Picture{"photo", "<svg><image/></svg>"}), "\"photo\": <image>"},
        {videoOf("video/../../secret.mp4"), "outside"},
        {videoOf("/etc/passwd"), "outside"},
        {videoOf("http://host/a.mp4"), "outside"},
        {nested(60, 1), "deeply"},
        {nested(30, 2), "too many instances"},
        {place(Symbol{.children = {300, place(guide)}}), "too many instances"},
        {place(Text{.runs = {4000, {std::string(40'000, 'a')}}, .size = 9}), "memory"},
    };
    for (const auto& [placement, flaw] : cases) {
        // The writer has to take the flawed tree as it is, since it is the reader that is being
        // tested.
        const auto bytes = writeModule({.children = {placement}});
        EXPECT_FALSE(readModule(bytes)) << flaw;
        EXPECT_THAT(flawOfModule(bytes), HasSubstr(flaw));
    }
}

// The sanitisers are what watch this one.
TEST(ModuleFile, DamageAnywhereIsRefusedOrHarmless) {
    const auto whole = writeModule(everyKindOfThing());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Only cuts that lose more than 8 bytes are required to fail. Of 100 bytes, the cuts that
        // keep 0 to 91 would be tried.
        if (at + 8 < whole.size()) {
            EXPECT_FALSE(readModule(std::vector(whole.begin(), whole.begin() + at))) << "cut at " << at;
        }
        // Flipping with a mask that is not zero is sure to change the byte: the first three flip
        // one bit each, the last all eight.
        for (const int bits : {0x01, 0x04, 0x80, 0xFF}) {
            auto damaged = whole;
            damaged[at] ^= bits;
            if (const auto read = readModule(damaged)) {
                // Damage that goes unnoticed must at least leave a symbol that meets the reader's
                // own rules once it is written again.
                EXPECT_EQ(flawOfModule(writeModule(*read)), "");
            }
        }
    }
}

}  // namespace
