/*
 * Defines clips that show VideoPlayers from a table of rows. For each row defineVideoClips()
 * creates the clip class, sets its stops, adds the players on the frame that videoFrame() picks,
 * and adds the row's named children. One more clip, which plays its parent on when it ends, does
 * not fit the table and is defined by itself.
 */
#include "boards/activity_clip.h"
#include "media/media.h"
#include "platform/move.h"

namespace {

// When a clip's VideoPlayers come on: on frame 1, on its stop frame, or on a frame that the layout chooses.
enum class SetUp { AtBuild, AtStop, OnEntry };
using enum SetUp;

// Frames count from 1, so 0 cannot clash with a real stop frame.
constexpr int neverStops = 0;

// A clip without buttons that shows one or two VideoPlayers.
struct VideoClip {
    // The rows below fill these fields by position, so a new field belongs at the end, or each row
    // must change with it.
    std::string_view module, className;
    int videoPlayers = 1;
    SetUp setUp = OnEntry;
    // A row with AtStop needs a real frame here, since videoFrame() hands it on as the frame of
    // the players.
    int stopFrame = neverStops;
    bool dormant = false;  // rests on frame 1 until a reveal plays it
    Names untouched;
};

std::vector<VideoClip> videoClips() {
    // Names for the bare bools in the rows. A row that lists untouched children must spell out
    // playsAtOnce, because that position comes before theirs.
    constexpr bool dormant = true, playsAtOnce = false;
    // clang-format off
    return {
        // Play-to-stop clips.
        {"Unit_10_4_6", "con_loader_2_15", 1, OnEntry,  95, playsAtOnce, {"lip_1"}},
        {"Unit_11_1_3", "Symbol1ft_26",    1, OnEntry,  47},
        {"Unit_11_1_3", "arm_11",          1, OnEntry,  35},
        {"Unit_11_1_3", "eye_6",           1, OnEntry,  30},
        {"Unit_11_1_3", "head_5",          1, OnEntry,  50},
        {"Unit_11_1_3", "knee_12",         1, OnEntry,  37},
        {"Unit_11_1_3", "toes_13",         1, OnEntry,  35},
        {"Unit_11_4_6", "Symbol1ft_20",    1, OnEntry,  42},
        {"Unit_12_4_6", "fgh_54",          1, OnEntry,  74},
        {"Unit_20_4_6", "textt_23",        1, AtBuild,   9},
        {"Unit_22_4_6", "ani_03_25",       2, OnEntry,  78},
        {"Unit_24_1_3", "movi_03_29",      1, AtStop,   10},
        {"Unit_25_1_3", "op_30",           1, AtStop,   11},
        {"Unit_25_1_3", "text_3_27",       1, AtStop,   73},
        {"Unit_25_4_6", "text_3_22",       1, AtStop,   73},
        {"Unit_26_4_6", "shda_41",         1, OnEntry,  11},
        {"Unit_26_4_6", "shda_63",         1, OnEntry,  11},
        {"Unit_27_1_3", "masking_10",      1, AtBuild, 100},
        {"Unit_27_1_3", "masking_33",      1, OnEntry, 123},
        {"Unit_27_1_3", "maskingcopy_37",  1, OnEntry, 119},
        {"Unit_27_1_3", "maskingy_21",     1, AtBuild,  39},

        // Player holders.
        {"Unit_7_1_3",  "con_loader_2_12", 1, AtBuild},
        {"Unit_7_1_3",  "lodear_3_13",     1, AtBuild},
        {"Unit_9_1_3",  "C_14",            1, AtBuild},
        {"Unit_9_1_3",  "lase_15",         1, AtBuild},
        {"Unit_9_1_3",  "section_B_13",    2, AtBuild},
        {"Unit_13_1_3", "top_21",          1, AtBuild},
        {"Unit_13_1_3", "uni_03_20",       1, AtBuild},
        {"Unit_13_1_3", "unit_01_19",      1, AtBuild},
        {"Unit_25_4_6", "ale_17",          1, AtBuild},
        {"vocabulary",  "word_shelves",    1, AtBuild},
        {"vocabulary",  "shadow_cards",    1, AtBuild},

        // Video answer clips.
        {"Unit_26_4_6", "Symbol1_34",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symbol2_35",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symbol4_36",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symbol3_37",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symbol1_58",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symbol2_59",      1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Sygmbol1_70",     1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symgbol2_71",     1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Sygmbol1_83",     1, AtStop,   10, dormant},
        {"Unit_26_4_6", "Symgbol2_84",     1, AtStop,   10, dormant},
    };
    // clang-format on
}

// For example, movi_03_29 is AtStop with stop frame 10, so its player comes on at 10; textt_23 is
// AtBuild, so its player comes on at 1 although the clip stops on 9. An OnEntry row leaves the
// choice to the layout.
int videoFrame(const VideoClip& row) {
    return row.setUp == AtBuild ? 1 : row.setUp == AtStop ? row.stopFrame : frameLeftToLayout;
}

// The last intro of the drag game `unt_1_21`, which it plays on to the frame that arms the items.
void defineParentMovingClip(ClipClasses& classes) {
    // The action on frame 152 is aimed at the parent, which it plays from frame 4.
    addVideoPlayers(classes.define("Unit_19_1_3", "ani_1_39").onFrame(152, playFrom(4).ofParent()), 1);
}

}  // namespace

void defineVideoClips(ClipClasses& classes) {
    for (const VideoClip& row : videoClips()) {
        ClipClass& clip = classes.define(row.module, row.className);
        // A dormant row gets two stops: Symbol1_34 rests on frame 1 and, once played, stops again
        // on frame 10, where its player comes on.
        if (row.dormant) clip.stopOn(1);
        if (row.stopFrame != neverStops) clip.stopOn(row.stopFrame);
        addVideoPlayers(clip, row.videoPlayers, videoFrame(row));
        addChildren(clip, row.untouched);
    }
    defineParentMovingClip(classes);
}
