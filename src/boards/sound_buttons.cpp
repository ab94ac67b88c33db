/*
 * Defines clips with one button, wired on frame 1, that speaks on a click, from a table with one
 * row for each clip. If the row has an animation, the click first sends the clip back to the start
 * of its own frames and then starts the sound. Such a clip stops on frame 1 and again where its
 * animation ends, while a clip without one gets no stops here.
 */
#include <optional>

#include "boards/boards.h"
#include "boards/click_target.h"

namespace {

struct Animation {
    // Has to lead to frame 2: the button is wired on frame 1, and `replays` notes the animation as
    // starting right after that. A label in the move is laid there.
    Move replay;
    // Where a replay ends. With 2, the clip goes to frame 2 and halts there at once.
    int stopFrame = 0;
};

// A clip with one button that speaks. An animated member also plays its own frames again on every click.
struct SoundClipButton {
    // The rows fill these fields by position, so their order here is that of the table's columns.
    std::string_view module, className, button, sound;
    // Cuts off whatever still plays; without it, quick clicks pile up playbacks of the same sound.
    bool stopFirst = false;
    std::optional<Animation> animation;
};

std::vector<SoundClipButton> soundButtons() {
    // Names for the two values of the `stopFirst` column. An animated row has to write `overlaps`,
    // though it is the default, to get to the column behind it.
    constexpr bool stopFirst = true, overlaps = false;
    // clang-format off
    return {
        {"Unit_1_4_6", "a_1_6",     "a",        "a_ant",             stopFirst},
        {"Unit_1_4_6", "b_1_8",     "b",        "b_bat"},
        {"Unit_1_4_6", "c_1_10",    "c",        "c_cup"},
        {"Unit_1_4_6", "d_1_12",    "d",        "d_doll"},
        {"Unit_1_4_6", "e_1_14",    "e",        "e_egg"},
        {"Unit_2_4_6", "f_1_6",     "button_1", "f_farmer"},
        {"Unit_2_4_6", "g_1_8",     "button_2", "g_girl"},
        {"Unit_2_4_6", "h_1_10",    "button_3", "h_hut"},
        {"Unit_2_4_6", "i_1_12",    "button_4", "i_igloo"},
        {"Unit_2_4_6", "j_1_14",    "button_5", "j_jeep"},
        {"Unit_3_1_3", "line_1_38", "line_1",   "draw_a_flower",     stopFirst},
        {"Unit_3_1_3", "line_2_40", "line_2",   "stand_up"},
        {"Unit_3_1_3", "line_3_41", "line_3",   "colour_it",         stopFirst},
        {"Unit_3_1_3", "line_4_42", "line_4",   "go_to_your_seat",   stopFirst},
        {"Unit_3_1_3", "line_5_43", "line_5",   "stand_down",        stopFirst},
        {"Unit_3_1_3", "line_6_44", "line_6",   "show_me_your_book", stopFirst},
        {"Unit_3_4_6", "k_1_6",     "k",        "k_kite",            stopFirst},
        {"Unit_3_4_6", "l_1_8",     "l",        "l_lion",            stopFirst},
        {"Unit_3_4_6", "m_1_10",    "m",        "m_mango",           stopFirst},
        {"Unit_3_4_6", "n_1_12",    "n",        "n_net",             stopFirst},
        {"Unit_3_4_6", "o_1_14",    "o",        "o_orange",          stopFirst},
        {"Unit_4_4_6", "p_1_5",     "pot",      "p_pot",             stopFirst},
        {"Unit_4_4_6", "q_1_7",     "quail",    "q_quail",           stopFirst},
        {"Unit_4_4_6", "r_1_9",     "rose",     "r_rose"},
        {"Unit_4_4_6", "s_1_11",    "sun",      "s_sun",             stopFirst},
        {"Unit_4_4_6", "t_1_13",    "tiger",    "t_tiger",           stopFirst},

        {"Unit_20_4_6", "tex_1m_5",   "button_01", "five_circles",   overlaps, Animation{playFrom("start"), 27}},
        {"Unit_20_4_6", "tex_2m_7",   "button_2",  "three_triangle", overlaps, Animation{playFrom("start"), 11}},
        {"Unit_20_4_6", "tex_3m_8",   "button_3",  "three_square",   overlaps, Animation{playFrom("start"), 11}},
        {"Unit_20_4_6", "tex_4m_9",   "button_4",  "four_rectangle", overlaps, Animation{playFrom("start"), 11}},
        {"Unit_28_1_3", "btn_01_6",   "button_1",  "2",              overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_2_9",    "button_2",  "5",              overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_3_11",   "button_3",  "7",              overlaps, Animation{playFrom(2), 14}},
        {"Unit_28_1_3", "btn_4_13",   "button_4",  "17",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_5_15",   "button_5",  "17",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_6_17",   "button_6",  "18",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_7_19",   "button_7",  "22",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_8_21",   "button_8",  "24",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_9_23",   "button_9",  "28",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_28_1_3", "btn_10_25",  "button_10", "30",             overlaps, Animation{playFrom(2), 15}},
        {"Unit_29_1_3", "eggs_29",    "button_2",  "eggs",           overlaps, Animation{playFrom(2), 2}},
        {"Unit_29_1_3", "goose_1_27", "button_1",  "gouse",          overlaps, Animation{playFrom(2), 2}},
    };
    // clang-format on
}

}  // namespace

void defineSoundButtons(ClipClasses& classes) {
    for (const SoundClipButton& row : soundButtons()) {
        ClipClass& clip = classes.define(row.module, row.className);
        ClickTarget button{clip, row.button, 1};
        // For `tex_1m_5`, a click plays from the label `start`, laid on frame 2, up to the stop on
        // 27.
        if (row.animation) button.replays(row.animation->replay);
        button.speaks(row.sound, row.stopFirst);
        // Without the stop on 1, the clip would run on into its animation before a click.
        if (row.animation) clip.stopOn(1).stopOn(row.animation->stopFrame);
    }
}
