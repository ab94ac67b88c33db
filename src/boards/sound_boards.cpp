/*
 * Defines clips whose targets each speak one sound on a click, from a table with one row for each
 * clip. A gate and its VideoPlayer go in first if the row has one, then the targets, each with the
 * sound at its own index, and last the stops. The targets of a row share one wiring frame and so
 * go live together. Sounds overlap unless the row asks for the others to be stopped first.
 */
#include <optional>

#include "boards/activity_clip.h"
#include "boards/boards.h"
#include "boards/click_target.h"
#include "boards/start_gate.h"

namespace {

// A set of click targets that each speak their own word. A gated board also holds one VideoPlayer.
struct SoundBoard {
    // The rows name their fields in this order, as C++ demands of designated initializers, and a
    // field left out keeps its default. A field that moves here must move in the rows as well.
    std::string_view module, className;
    // Without a value the clip gets neither a gate nor a VideoPlayer.
    std::optional<StartGate> gate;
    // Need not be a stop: one board wires on 248 and stops on 267, so its targets go live before
    // the clip halts.
    int wiringFrame = 1;
    // Empty for the boards that are live at once, which get no stop from this table.
    std::vector<int> stops;
    bool stopFirst = false;
    // Should be equally long: with a sound too few, `at` throws while the clips are defined, and a
    // sound too many is never used.
    Names targets, sounds;  // paired in order
    // Each name must also stand in `targets`, since it only sets a flag on the target of that
    // name.
    Names plainClips;       // the targets that are no buttons
};

std::vector<SoundBoard> soundBoards() {
    // Serves two boards of seven buttons each, so its order has to fit both.
    const Names rainbow{"red", "orange", "yellow", "green", "blue", "indigo", "violet"};
    // Given both as targets and as plain clips, since none of that board's four targets is a
    // button.
    const Names gardenClips{"movieClip_22", "movieClip_23", "yellow", "movieClip_24"};
    // clang-format off
    return {
        // Live at once.
        {.module = "Unit_10_4_6", .className = "movi_02_32",
         .targets = numbered("button_", 1, 6),
         .sounds = {"she_is_pelka", "she_is_7_years_old", "she_is_in_class_2",
                    "he_is_dunmo", "he_is_7_yeas_old", "he_is_in_class_2"}},
        {.module = "Unit_23_1_3", .className = "sec__13",
         .targets = numbered("button_", 15, 26),
         .sounds = {"red", "rat", "mat", "brown", "ox", "box", "blue", "bear", "hair", "black", "cat", "hat"}},
        {.module = "Unit_25_1_3", .className = "unit_25_2_19",
         .targets = numbered("button_", 15, 19),
         .sounds = {"get_up", "wash_my_face", "have_breakfast", "brush_my_teeth", "go_to_school"}},
        {.module = "Unit_25_4_6", .className = "uni_3_15",
         .targets = numbered("button_", 18, 21),
         .sounds = {"do_my_homework", "play", "watch_tv_n", "go_to_bed"}},
        {.module = "Unit_26_4_6", .className = "sec_c_1_88",
         .targets = numbered("button_", 18, 22),
         .sounds = {"morning", "breakfast_n", "afternoon", "evening", "supper"}},
        {.module = "Unit_5_1_3", .className = "lodear_3_14", .stopFirst = true,
         .targets = numbered("button_", 1, 4),
         .sounds = {"he_'s", "he_is", "she_'s", "she_is"}},

        // Live after an intro.
        {.module = "Unit_13_1_3", .className = "Symbol6_22", .wiringFrame = 11, .stops = {11},
         .targets = numbered("button_", 15, 21),
         .sounds = {"saturday_g", "sunday_g", "monday_g", "tuesday_g", "wednesday_g", "thursday_g", "friday_g"}},
        {.module = "Unit_16_4_6", .className = "color_26", .wiringFrame = 11, .stops = {11},
         .targets = numbered("button_", 22, 25),
         .sounds = {"rainbow", "yellow", "indigo", "violet"}},
        {.module = "Unit_17_1_3", .className = "movi_6_13", .wiringFrame = 31, .stops = {31},
         .targets = numbered("button_", 29, 35),
         .sounds = rainbow},
        {.module = "Unit_19_1_3", .className = "all_obj_5", .wiringFrame = 33, .stops = {33},
         .targets = {"movieClip_15", "movieClip_16", "button_17", "movieClip_18"},
         .sounds = {"square", "circle", "triangle", "rectangle"},
         .plainClips = {"movieClip_15", "movieClip_16", "movieClip_18"}},

        // Waits on frame 1 until its child `_2nd_22` moves it on.
        {.module = "Unit_14_4_6", .className = "day_02_21", .wiringFrame = 2, .stops = {1, 2},
         .targets = numbered("button_", 18, 21),
         .sounds = {"give", "put_n", "water_n", "wait_n"}},

        // Behind a start button.
        {.module = "Unit_11_4_6", .className = "look_1", .gate = startToStart, .wiringFrame = 2, .stops = {2},
         .targets = numbered("button_", 15, 19),
         .sounds = {"hand_n", "hair_n", "finger_n", "teeth_n", "leg_n"}},
        {.module = "Unit_12_4_6", .className = "loader_1_1", .gate = startToStart, .wiringFrame = 2, .stops = {2},
         .targets = numbered("button_", 15, 26),
         .sounds = {"toes_n", "hand_n", "nose_n", "ear_n", "tooth_n", "eye_n",
                    "mouth_n", "finger_n", "hair_n", "leg_n", "shoulder_n", "knee_n"}},
        {.module = "Unit_14_4_6", .className = "day_1_1", .gate = startToFrame2, .wiringFrame = 2, .stops = {2},
         .targets = gardenClips,
         .sounds = {"seed_n", "tub_n", "sun_n", "plant_n"},
         .plainClips = gardenClips},
        {.module = "Unit_16_4_6", .className = "ao_1", .gate = startToFrame2, .wiringFrame = 2, .stops = {2},
         .targets = numbered("button_", 15, 21),
         .sounds = rainbow},
        {.module = "Unit_22_1_3", .className = "sizes_1_1", .gate = startToStart, .wiringFrame = 2, .stops = {2},
         .targets = numbered("button_", 18, 23),
         .sounds = {"tall", "short", "big", "small", "fat", "thin"}},
        {.module = "Unit_26_4_6", .className = "sec_1_1", .gate = startToFrame2, .wiringFrame = 2, .stops = {2},
         .targets = numbered("button_", 23, 26),
         .sounds = {"in_the_morning", "in_the_afternoon", "in_the_evening", "at_night"}},
        {.module = "Unit_5_4_6", .className = "loader_1_1", .gate = startToFrame2, .wiringFrame = 248, .stops = {267},
         .stopFirst = true,
         .targets = numbered("button_", 1, 6),
         .sounds = {"u_umbrell", "v_vase", "w_window", "x_x-ray", "y_yo-yo", "z_zebra"}},
    };
    // clang-format on
}

}  // namespace

void defineSoundBoards(ClipClasses& classes) {
    for (const SoundBoard& row : soundBoards()) {
        // It takes both names to tell clips apart, as `loader_1_1` occurs in two modules.
        ClipClass& clip = classes.define(row.module, row.className);
        if (row.gate) {
            addStartGate(clip, *row.gate);
            // The video's frame is derived from the wiring frame, so a row does not state it.
            addVideoPlayers(clip, 1, videoFrameBehindGate(row.wiringFrame));
        }
        // For `sec__13`, k = 0 pairs `button_15` with `red`, and k = 11 pairs `button_26` with
        // `hat`.
        for (std::size_t k = 0; k < row.targets.size(); ++k)
            ClickTarget{clip, row.targets[k], row.wiringFrame}
                .asPlainClip(contains(row.plainClips, row.targets[k]))
                .speaks(row.sounds.at(k), row.stopFirst);
        for (const int frame : row.stops) clip.stopOn(frame);
    }
}
