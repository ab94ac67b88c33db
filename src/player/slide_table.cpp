/*
 * Holds the frame numbers of every lesson in one static array and turns a row into page ranges. A
 * row is reached through slideTables() or, by module name, through findSlideTable(); both hand out
 * the array's own elements, so no row is copied. SlideTable::pages() then derives the pages from
 * `stops` and `furtherStops` and names them with pageLabel(). It stores no result, so each call
 * builds a new vector.
 */
#include "player/slide_table.h"

#include <algorithm>

#include "boards/names.h"

// The array is built on the first call, once even with several threads, and later calls only wrap
// it in a span. Initialisers must keep the order in which SlideTable declares its fields; a field
// left out takes its default, so "vocabulary" has 0 video players. Each row needs at least one
// stop, and its stops must rise, since pages() takes an entry from the stop before.
// `stopAllSounds` cannot be derived from the stops: its 10 is the entry of slide 1 in Unit_5_1_3,
// but the title's own stop frame in Unit_5_4_6.
std::span<const SlideTable> slideTables() {
    constexpr const char* spareClip = "loader_u_1_p_1";
    // clang-format off
    static const SlideTable tables[] = {
        {.module = "Unit_1_1_3",  .stops = {19, 36, 71}, .stopAllSounds = {1, 20, 37}, .videoPlayers = 1,
                                  .clips = {spareClip}},
        {.module = "Unit_1_4_6",  .stops = {8, 16, 25, 33}, .stopAllSounds = {9, 17, 26}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 25, .playsFrom = 18}}, .clips = {spareClip}},
        {.module = "Unit_2_1_3",  .stops = {7, 15, 24, 32}, .stopAllSounds = {8, 16, 25}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 24, .playsFrom = 25}}, .clips = {spareClip}},
        {.module = "Unit_2_4_6",  .stops = {9, 16, 23, 28}, .stopAllSounds = {1, 10, 17, 24}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 23, .playsFrom = 22}}, .clips = {spareClip}},
        {.module = "Unit_3_1_3",  .stops = {18, 79, 130, 178, 231, 284, 335, 395, 405, 415},
                                  .stopAllSounds = {1, 19, 336, 396, 406}, .videoPlayers = 3, .replayPage = 1,
                                  .clips = {"come", "sit", "stand_up", "show_1", spareClip},
                                  .unwiredButtons = {"btn_1"}},
        {.module = "Unit_3_4_6",  .stops = {8, 17, 27, 34}, .stopAllSounds = {9, 18, 28}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 27, .playsFrom = 25}}, .clips = {spareClip}},
        {.module = "Unit_4_1_3",  .stops = {8, 16, 24, 32}, .stopAllSounds = {1, 9, 17, 25}, .videoPlayers = 3},
        {.module = "Unit_4_4_6",  .stops = {8, 16, 24, 32}, .stopAllSounds = {9, 17, 25}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 24, .playsFrom = 23}}, .clips = {spareClip}},
        {.module = "Unit_5_1_3",  .stops = {9, 19, 29}, .stopAllSounds = {1, 10, 20}, .videoPlayers = 1},
        {.module = "Unit_5_4_6",  .stops = {10, 18, 27, 34}, .stopAllSounds = {10, 19, 28}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 27, .playsFrom = 26}}, .clips = {spareClip}},
        {.module = "Unit_6_1_3",  .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 3},
        {.module = "Unit_6_4_6",  .stops = {10, 18, 27}, .stopAllSounds = {10, 19}, .videoPlayers = 2,
                                  .clips = {spareClip}},
        {.module = "Unit_7_1_3",  .stops = {11, 19, 26, 33}, .stopAllSounds = {12, 20, 27}, .videoPlayers = 1,
                                  .clips = {spareClip}},
        {.module = "Unit_7_4_6",  .stops = {10, 18, 27, 34}, .stopAllSounds = {10, 19, 28}, .videoPlayers = 3,
                                  .clips = {spareClip}},
        {.module = "Unit_8_1_3",  .stops = {8, 16, 23, 30}, .stopAllSounds = {9, 17, 24}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 23, .playsFrom = 22}}, .clips = {spareClip}},
        {.module = "Unit_8_4_6",  .stops = {8, 16, 24, 33}, .stopAllSounds = {1, 9, 17, 25}, .videoPlayers = 2,
                                  .clips = {spareClip}},
        {.module = "Unit_9_1_3",  .stops = {11, 19, 26, 33, 40}, .stopAllSounds = {12, 20, 27, 34}, .videoPlayers = 2},
        {.module = "Unit_9_4_6",  .stops = {10, 18, 27}, .stopAllSounds = {1, 10, 11, 19}, .videoPlayers = 2,
                                  .clips = {spareClip}},
        {.module = "Unit_10_1_3", .stops = {11, 19, 26, 33}, .stopAllSounds = {12, 20, 27}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 26, .playsFrom = 25}}, .clips = {spareClip}},
        {.module = "Unit_10_4_6", .stops = {10, 18, 27, 34, 41, 47}, .stopAllSounds = {19, 28}, .videoPlayers = 3,
                                  .clips = {spareClip}},
        {.module = "Unit_11_1_3", .stops = {8, 16, 23}, .stopAllSounds = {9, 17}, .videoPlayers = 2},
        {.module = "Unit_11_4_6", .stops = {10, 19, 26}, .stopAllSounds = {11, 20}, .videoPlayers = 2},
        {.module = "Unit_12_1_3", .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 2},
        {.module = "Unit_12_4_6", .stops = {8, 16, 25, 32}, .stopAllSounds = {8, 26}, .videoPlayers = 2,
                                  .clips = {spareClip}},
        {.module = "Unit_13_1_3", .stops = {8, 16, 23, 30, 34}, .stopAllSounds = {9, 31}, .videoPlayers = 2,
                                  .clips = {spareClip}},
        {.module = "Unit_13_4_6", .stops = {9, 17, 24}, .stopAllSounds = {10, 18}, .videoPlayers = 3},
        {.module = "Unit_14_1_3", .stops = {9, 17, 24, 31}, .stopAllSounds = {10, 18, 25}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 24, .playsFrom = 23}}},
        {.module = "Unit_14_4_6", .stops = {9, 17, 24}, .stopAllSounds = {10, 18}, .videoPlayers = 2},
        {.module = "Unit_15_1_3", .stops = {9},
                                  .showsReplay = false},
        {.module = "Unit_15_4_6", .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 2},
        {.module = "Unit_16_1_3", .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 3},
        {.module = "Unit_16_4_6", .stops = {9, 17, 24}, .stopAllSounds = {1, 10, 18}, .videoPlayers = 2},
        {.module = "Unit_17_1_3", .stops = {9, 17, 24, 31}, .stopAllSounds = {10, 18, 25}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 31, .playsFrom = 29}}},
        {.module = "Unit_17_4_6", .stops = {9, 16, 23}, .stopAllSounds = {10, 17}, .videoPlayers = 2,
                                  .showsReplay = false},
        {.module = "Unit_18_1_3", .stops = {9, 17, 24, 31}, .stopAllSounds = {10, 18, 25}, .videoPlayers = 3,
                                  .button_13 = {{.armedOn = 24, .playsFrom = 23}}, .clips = {spareClip}},
        {.module = "Unit_18_4_6", .stops = {9, 17, 24, 26}, .stopAllSounds = {18, 25}, .videoPlayers = 2,
                                  .furtherStops = 3, .clips = {"all", "all_1"}},
        {.module = "Unit_19_1_3", .stops = {8, 15, 22}, .stopAllSounds = {9, 16}, .videoPlayers = 2,
                                  .showsReplay = false, .clips = {spareClip}},
        {.module = "Unit_19_4_6", .stops = {9, 16, 22}, .stopAllSounds = {1, 17}, .videoPlayers = 2,
                                  .showsReplay = false},
        {.module = "Unit_20_1_3", .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 2},
        {.module = "Unit_20_4_6", .stops = {9, 17, 24, 31}, .stopAllSounds = {10, 18}, .videoPlayers = 1},
        {.module = "Unit_21_1_3", .stops = {10, 18, 25}, .stopAllSounds = {10, 19}, .videoPlayers = 2},
        {.module = "Unit_21_4_6", .stops = {8, 15, 22}, .stopAllSounds = {9, 16}, .videoPlayers = 2,
                                  .button_13 = {{.armedOn = 22, .playsFrom = 21}}, .showsReplay = false},
        {.module = "Unit_22_1_3", .stops = {10, 18, 27}, .stopAllSounds = {10, 19}, .videoPlayers = 2,
                                  .button_13 = {{.armedOn = 27, .playsFrom = 26}}},
        {.module = "Unit_22_4_6", .stops = {9, 17, 24, 30, 36}, .stopAllSounds = {10, 18, 25, 31}, .videoPlayers = 1},
        {.module = "Unit_23_1_3", .stops = {10, 18, 27}, .stopAllSounds = {1, 11, 19}, .videoPlayers = 3},
        {.module = "Unit_23_4_6", .stops = {9, 16, 22}, .stopAllSounds = {1, 10, 17}, .videoPlayers = 2,
                                  .showsReplay = false},
        {.module = "Unit_24_1_3", .stops = {10, 18, 26, 33}, .stopAllSounds = {1, 11, 19, 27}, .videoPlayers = 1},
        {.module = "Unit_24_4_6", .stops = {7, 15, 22}, .stopAllSounds = {8, 16}, .videoPlayers = 2},
        {.module = "Unit_25_1_3", .stops = {9, 17, 25, 32, 39}, .stopAllSounds = {10, 18, 26, 33}, .videoPlayers = 3},
        {.module = "Unit_25_4_6", .stops = {8, 16, 23, 29, 34}, .stopAllSounds = {9, 17, 24, 30}, .videoPlayers = 3},
        {.module = "Unit_26_1_3", .stops = {10, 18, 26, 33}, .stopAllSounds = {11, 19, 27}, .videoPlayers = 2},
        {.module = "Unit_26_4_6", .stops = {8, 16, 23, 30, 38, 46, 54, 62, 70, 75}, .stopAllSounds = {9, 17, 24, 71},
                                  .videoPlayers = 2, .clips = {"lip_1"}},
        {.module = "Unit_27_1_3", .stops = {8, 16, 23, 30, 36}, .stopAllSounds = {9, 17, 24, 31}, .videoPlayers = 1},
        {.module = "Unit_27_4_6", .stops = {8, 16, 24}, .stopAllSounds = {1, 9, 17}, .videoPlayers = 1},
        {.module = "Unit_28_1_3", .stops = {10, 18, 26}, .stopAllSounds = {10, 19}, .videoPlayers = 2,
                                  .clips = {"black", "red"}, .unwiredButtons = numbered("button_", 1, 6)},
        {.module = "Unit_28_4_6", .stops = {9, 17, 24}, .stopAllSounds = {10, 18}, .videoPlayers = 2,
                                  .button_13 = {{.armedOn = 24, .playsFrom = 23}}},
        {.module = "Unit_29_1_3", .stops = {8, 16, 24}, .stopAllSounds = {9, 17}, .videoPlayers = 2,
                                  .button_13 = {{.armedOn = 16, .playsFrom = 15}}},
        {.module = "Unit_29_4_6", .stops = {10}, .stopAllSounds = {10},
                                  .showsReplay = false},
        {.module = "Unit_29_7_9", .stops = {10, 18, 26}, .stopAllSounds = {1, 11, 19}, .videoPlayers = 2},
        {.module = "vocabulary",  .stops = {10, 18, 26}, .stopAllSounds = {10, 19}},
    };
    // clang-format on
    return tables;
}

// Compares whole names, case included: "Unit_3_1_3" finds its row, "Unit_3" and "unit_3_1_3" find
// none. The search is linear and takes the first match, so two rows must not share a module name.
const SlideTable* findSlideTable(std::string_view module) {
    const auto tables = slideTables();
    // The projection compares `module` with that field of each row; for "Unit_2_1_3" it passes two
    // rows and stops at the third.
    const auto found = std::ranges::find(tables, module, &SlideTable::module);
    // The iterator refers to an element of the static array, so the pointer stays good after the
    // local span is gone. The end has to be ruled out first, as it refers to no row.
    return found == tables.end() ? nullptr : &*found;
}

// Page and slide numbers are the same, so no offset is added, and nothing is padded: 7 gives "s7"
// and 12 gives "s12". Page 0 has its own word, so there is no "s0".
std::string pageLabel(int page) {
    return page == 0 ? "start" : std::string{"s"}.append(std::to_string(page));
}

// Makes one page from each stop, in order, so element k of the result is page k. For Unit_1_1_3,
// with stops 19, 36 and 71, the pages cover frames 1 to 19, 20 to 36 and 37 to 71, without gap or
// overlap.
std::vector<Page> SlideTable::pages() const {
    std::vector<Page> pages;
    // The bound is inclusive because slideCount() leaves the title out: three stops make 2 slides,
    // but pages 0, 1 and 2. With the single stop of Unit_15_1_3 it is 0, and the title page is
    // still made.
    for (int page = 0; page <= slideCount(); ++page) {
        // Page 0 has no stop before it, so it begins on frame 1 and index -1 is not read. Page 2
        // of Unit_2_4_6 takes stops[1], which is 16, and is entered on 17.
        const int entry = page == 0 ? 1 : stops[page - 1] + 1;
        pages.push_back({.label = pageLabel(page), .entry = entry, .stop = stops[page], .lastStop = stops[page]});
    }
    // Comes after the loop, because only the last page is widened and back() needs a page to be
    // there. The count is added to a frame number, so the further stops must lie on consecutive
    // frames. In Unit_18_4_6 the last page is entered on 25 and rests on 26; 3 further stops make
    // its `lastStop` 29, while `stop` stays 26. The default of 0 changes nothing.
    pages.back().lastStop += furtherStops;
    return pages;
}
