/*
 * Defines the clips that load practice and greeting modules, and tells other code which of them a
 * lesson has. One table serves both uses: definePracticeLoaders() turns each class name into a
 * loader of the file at the same place in its row, and practiceLoaderClasses() returns a row's
 * class names as they stand. The order within a row is therefore also the order of the pages that
 * the section switches build from it.
 */
#include "media/practice_loaders.h"

#include <algorithm>
#include <span>

#include "boards/activity_clip.h"
#include "media/media.h"
#include "shell/module_loader_clip.h"

namespace {

// The ModuleLoaderClips of one lesson.
struct Loaders {
    std::string_view module;
    // The pairing ignores digits in the class names: in Unit_5_4_6 `loc_04_30` is third and so
    // loads the file for w, the third letter from u.
    Names files, classNames;  // paired in order
    // Adds the child that ModuleLoaderClip calls `placedChild` to each clip of the row.
    bool placesChild = false;
    // The number for each clip of the row, not for the row as a whole. They go on frame 1.
    int videoPlayers = 0;
};

// Both ends count, so 'a' to 'e' makes five files for five classes.
Names letters(char first, char last) {
    return lettered("alpha_writing_", first, last);
}

Names numbers(int first, int last) {
    return numbered("number_writing_", first, last);
}

// The table is built on the first call and then kept, so the span stays valid after the return.
std::span<const Loaders> loaders() {
    // clang-format off
    static const Loaders rows[] = {
        {"Unit_1_4_6",  letters('a', 'e'), {"A_31", "B_34", "C_35", "D_36", "E_37"}},
        {"Unit_2_4_6",  letters('f', 'j'), {"loader_f_35", "loader_g_36", "loader_h_37", "loader_i_38", "loader_j_39"}},
        {"Unit_3_4_6",  letters('k', 'o'), {"lodear_k_30", "lodear_l_31", "lodear_m_32", "lodear_n_33", "lodear_o_34"}},
        {"Unit_4_4_6",  letters('p', 't'), {"loader_p_31", "loader_q_32", "loader_r_33", "loader_s_34", "loader_t_35"}},
        {"Unit_5_4_6",  letters('u', 'z'), {"lode_01_28", "ani_02_29", "loc_04_30", "ani_4_31", "loc_05_32",
                                            "lo_06_33"}},

        {"Unit_2_1_3",  numbers( 1,  4), {"_1_30", "_2_31", "_3_32", "_4_33"}},
        {"Unit_4_1_3",  numbers( 5,  7), {"lodear_5_20", "lodear_6_21", "lodear_7_22"}},
        {"Unit_6_1_3",  numbers( 8, 10), {"eight_1_21", "nine_1_22", "ten_1_23"}},
        {"Unit_8_1_3",  numbers(11, 13), {"ele_01_26", "tw_2_27", "th_03_28"}},
        {"Unit_10_1_3", numbers(14, 15), {"lod_01_26", "lod_02_27"}},
        {"Unit_12_1_3", numbers(17, 19), {"ani_1_25", "last_2_26", "last_3_27"}},
        {"Unit_14_1_3", numbers(20, 22), {"lo_01_22", "lo_02_23", "lo_03_24"}},
        {"Unit_16_1_3", numbers(23, 25), {"lo_01_20", "lo_02_21", "lo_03_22"}},
        {"Unit_18_1_3", numbers(26, 28), {"ani_1_20", "last_2_21", "last_3_22"}},
        {"Unit_20_1_3", numbers(29, 30), {"lo_01_18", "lo_02_19"}},

        {.module = "Unit_1_1_3", .files = numbered("greeting_", 1, 3),
         .classNames = {"loader_1_1", "con_loader_2_11", "con_loader_3_12"}, .placesChild = true},
        {.module = "Unit_3_1_3", .files = numbered("command_p_", 1, 6),
         .classNames = {"lodear_01_29", "lodear_02_33", "lodear_03_34", "lodear_04_35", "lodear_004_36",
                        "lodear_06_37"}},
        {.module = "Unit_5_1_3", .files = {"num_5_to_7"},
         .classNames = {"con_loader_2_12"}, .placesChild = true, .videoPlayers = 1},
    };
    // clang-format on
    return rows;
}

}  // namespace

Names practiceLoaderClasses(std::string_view module) {
    const auto rows = loaders();
    // Stops at the first row of the module. A second row for the same module would have its clips
    // defined but would not be found here, so a module has to stay on one row.
    const auto found = std::ranges::find(rows, module, &Loaders::module);
    return found == rows.end() ? Names{} : found->classNames;
}

void definePracticeLoaders(ClipClasses& classes) {
    for (const Loaders& row : loaders()) {
        for (std::size_t k = 0; k < row.classNames.size(); ++k) {
            // at() throws if a row has fewer files than class names, so such a row fails as soon
            // as the classes are defined.
            ClipClass& clip = addModuleLoader(classes.define(row.module, row.classNames[k]), row.files.at(k));
            if (row.placesChild) addChildren(clip, {std::string{ModuleLoaderClip::placedChild}});
            addVideoPlayers(clip, row.videoPlayers, 1);
        }
    }
}
