/*
 * Lays out short video scripts and looks at the film at chosen moments, to check when things
 * appear, whose mouth moves and how groups are arranged. filmOf turns a scene and a script into a
 * Film, marksAt gives what is drawn at a given second, and boxesOf and partsOf pick single
 * pictures or a character's drawings out of it. The times rest on Draft's even half second per
 * word.
 */
#include <gmock/gmock.h>

#include "base/words.h"
#include "draft.h"
#include "runtime/marks.h"

namespace {

// Its first word begins after 0.15 s.
Film filmOf(const std::string& scene, const std::string& script) {
    // Static, so that the folder and the sources are set up once and shared by all calls; each
    // call replaces the lesson.
    static const Draft draft;
    draft.write("s1: {video: {scene: [" + scene + "], script: [" + script + "]}}");
    return draft.layOut().films.front();
}

Marks marksAt(const Film& film, double seconds) {
    // Frames count from 1, so second 0 is frame 1.
    return marksOf(film.scene, 1 + seconds * framesPerSecond);
}

// The bounds go through the mark's matrix, so the boxes are where the pictures really stand, not
// where they were drawn.
std::vector<Box> boxesOf(const Marks& marks, const std::string& picture) {
    std::vector<Box> boxes;
    for (const Mark& mark : marks)
        if (const auto* shown = std::get_if<std::shared_ptr<const Picture>>(&mark.content))
            if ((*shown)->name == picture) boxes.push_back(mark.matrix((*shown)->bounds));
    return boxes;
}

// The drawings that one of the cast is made of at that moment.
std::vector<std::string> partsOf(const Marks& marks, const std::string& who) {
    // Collects the drawings without their positions, so a character that merely moves gives the
    // same list, while another mouth or eye gives a different one.
    std::vector<std::string> parts;
    for (const Mark& mark : marks)
        if (const auto* shown = std::get_if<std::shared_ptr<const Picture>>(&mark.content))
            if ((*shown)->name.starts_with(who)) parts.push_back((*shown)->svg);
    return parts;
}

}  // namespace

TEST(Storyboard, ThingsComeAsTheyAreNamedAndAnAnswerOnlyAfterItsPause) {
    const Film film = filmOf("{id: eggs, count: 3, of: egg, box: [100, 300, 600, 200]}, {picture: ant, id: ant}",
                             "T: (pop eggs.* by word) One two three. (pause), (pop ant) Ant.");
    // The words begin at 0.15, 0.65 and 1.15 s, so 0.6 s shows one egg, 1.1 s two and 1.6 s three.
    // The speech ends at 1.65 s and the pause lasts two seconds, so the ant is missing at 3.6 s
    // and there at 3.8 s.
    const struct {
        double seconds;
        std::size_t eggs, ants;
    } moments[] = {{0.1, 0, 0}, {0.6, 1, 0}, {1.1, 2, 0}, {1.6, 3, 0}, {3.6, 3, 0}, {3.8, 3, 1}};
    for (const auto& [seconds, eggs, ants] : moments) {
        EXPECT_EQ(boxesOf(marksAt(film, seconds), "egg").size(), eggs) << seconds;
        EXPECT_EQ(boxesOf(marksAt(film, seconds), "ant").size(), ants) << seconds;
    }
    ASSERT_EQ(film.soundtrack.size(), 2U);
    EXPECT_NEAR(film.soundtrack[1].start, 3.65, 0.001);
}

TEST(Storyboard, OnlyTheSpeakerMovesTheMouthAndOnlyWhileSpeaking) {
    const Film film = filmOf("pelka, dunmo", "P: One two. (wait 0.5)");
    const auto changes = [&](const std::string& who, double from, double to) {
        // Counts the moments, 0.05 s apart, at which the drawings differ from those at second 0.
        // The two words are spoken from 0.15 to 1.15 s, about 20 such moments.
        int count = 0;
        for (double seconds = from; seconds < to; seconds += 0.05)
            count += partsOf(marksAt(film, seconds), who) != partsOf(marksAt(film, 0), who);
        return count;
    };
    EXPECT_GT(changes("pelka", 0.15, 1.15), 6);
    EXPECT_LE(changes("dunmo", 0.15, 1.15), 3) << "a blink at most";
    EXPECT_EQ(changes("pelka", 1.3, film.length), 0);
}

TEST(CountedGroup, HasThatManyInItsBoxAndNoneOverlap) {
    for (const std::string picture : {"ant", "rose"}) {
        for (const std::size_t count : {1, 2, 5, 7, 10, 11, 24, 30}) {
            const Film film =
                filmOf("{count: " + std::to_string(count) + ", of: " + picture + ", box: [100, 200, 500, 300]}", "");
            const std::vector<Box> boxes = boxesOf(marksAt(film, 0), picture);
            ASSERT_EQ(boxes.size(), count);
            for (const Box& box : boxes) {
                // The negative inset widens the box by a tenth, to allow for rounding.
                EXPECT_TRUE((Box{100, 200, 500, 300}).inset(-0.1).contains({box.right(), box.bottom()}));
                // Each box overlaps itself, so a count of 1 means that it touches no other.
                EXPECT_EQ(std::ranges::count_if(boxes, [&](const Box& other) { return other.overlaps(box); }), 1)
                    << count << ' ' << picture;
            }
        }
    }
}
