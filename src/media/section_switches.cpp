/*
 * Builds menu clips: a first frame of buttons, each opening one page of the same clip.
 * addButtons() wires the buttons on frame 1 to the frames from 2 on, in order, and makes the clip
 * stop on each of them. outlinePages() then lists the loader classes that the practice table has
 * for the same module. Buttons, labels and loaders are matched by position alone, so a change of
 * order in one of them needs the same change in the others.
 */
#include "boards/activity_clip.h"
#include "boards/click_target.h"
#include "media/media.h"
#include "media/practice_loaders.h"
#include "media/tracing_pad.h"

namespace {

using enum Move::Kind;

// One button for each page. Frame 1 shows no page; page k lies on frame k + 1 and holds the lesson's k-th loader.
struct SectionSwitch {
    std::string_view module, className;
    Names buttons;
    // Whether a click stops on the page's frame or plays from it. Either way the clip rests on the
    // page, since each page frame has a stop.
    Move::Kind jump = PlayFrom;
    // Paired with the buttons in order, whatever digits they contain: in Unit_4_1_3 `Btn1` jumps
    // to `l5`, which lies on frame 2.
    Names labels;  // a switch without them jumps by frame number
    bool showsButtons = false;
    // Adds the tracing pad as the page after the loaders. Unit_10_1_3 has three buttons but two
    // loaders, and the pad is the third page, on frame 4.
    bool endsWithTracingPad = false;
    Names untouched;
};

std::vector<SectionSwitch> sectionSwitches() {
    // Frame labels that two of the rows share. They are looked up as text, so they must stay as
    // spelt here.
    const Names ordinals{"1st", "2nd", "3th", "4th", "5th"};
    // clang-format off
    return {
        {.module = "Unit_1_4_6",  .className = "con_loader_2_23", .buttons = lettered("Btn", 'A', 'E'),
         .jump = StopAt, .labels = lettered("", 'A', 'E'), .showsButtons = true,
         .untouched = chained(numbered("aarrow_", 1, 5), numbered("p_", 1, 5))},
        {.module = "Unit_2_1_3",  .className = "con_loader_2_19", .buttons = numbered("Btn", 1, 4),
         .jump = StopAt, .labels = numbered("l", 1, 4), .untouched = {"l4"}},
        {.module = "Unit_2_4_6",  .className = "con_loader_2_23", .buttons = lettered("Btn", 'f', 'j'),
         .jump = StopAt, .labels = lettered("", 'f', 'j'), .untouched = {"p_1"}},
        {.module = "Unit_3_4_6",  .className = "con_loader_2_22", .buttons = lettered("Btn", 'k', 'o'),
         .jump = StopAt, .labels = ordinals, .untouched = numbered("p_", 1, 5)},
        {.module = "Unit_4_1_3",  .className = "con_loader_2_12", .buttons = numbered("Btn", 1, 3),
         .jump = StopAt, .labels = numbered("l", 5, 7), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_4_4_6",  .className = "con_loader_2_23", .buttons = {"p_1", "q_1", "r_1", "s_4", "t_5"},
         .jump = StopAt, .labels = ordinals, .untouched = numbered("p_", 2, 5)},
        {.module = "Unit_5_4_6",  .className = "con_loader_2_19", .buttons = numbered("btn_", 1, 6),
         .labels = {"one_1", "two_2", "three_3", "four_4", "five_5", "six_6"}, .untouched = {"p_1"}},
        {.module = "Unit_6_1_3",  .className = "con_loader_2_13", .buttons = {"eight", "nine", "ten"},
         .labels = {"eight", "nine", "ten"}},
        {.module = "Unit_8_1_3",  .className = "con_loader_2_16", .buttons = numbered("btn_", 1, 3),
         .labels = numbered("lod_", 1, 3), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_10_1_3", .className = "con_loader_2_17", .buttons = numbered("btn_", 14, 16),
         .labels = numbered("frame_", 1, 3), .endsWithTracingPad = true},
        {.module = "Unit_12_1_3", .className = "con_loader_2_14", .buttons = numbered("btn_", 1, 3),
         .labels = numbered("f_", 1, 3), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_14_1_3", .className = "WRITE_13",        .buttons = numbered("btn_0", 1, 3),
         .labels = numbered("f_", 1, 3), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_16_1_3", .className = "write_23_25",     .buttons = numbered("btn_", 1, 3),
         .labels = numbered("f_", 1, 3), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_18_1_3", .className = "write_26_28",     .buttons = numbered("btn_", 1, 3),
         .labels = numbered("f_", 1, 3), .untouched = numbered("p_", 1, 3)},
        {.module = "Unit_20_1_3", .className = "WRITE_12",        .buttons = numbered("btn_0", 1, 2),
         .labels = numbered("f_", 1, 2), .untouched = numbered("p_", 1, 2)},
        {.module = "Unit_21_4_6", .className = "fan_1_19",        .buttons = numbered("button_", 1, 4),
         .untouched = numbered("blink_", 1, 4)},
    };
    // clang-format on
}

void addButtons(ClipClass& clip, const SectionSwitch& row) {
    // The closure copies the button names because the rows are a temporary vector, gone once
    // defineSectionSwitches() returns, while the frame's code runs later.
    if (row.showsButtons)
        clip.onFrame(1, [buttons = row.buttons](Timeline& timeline) {
            for (const std::string& button : buttons) timeline.show(button);
        });
    for (int k = 0; k < std::ssize(row.buttons); ++k) {
        // k counts from 0 and frame 1 is the menu, so the first button opens frame 2 and the fifth
        // opens frame 6.
        const int page = k + 2;
        // Without labels the jump goes by number: in Unit_21_4_6 `button_3` plays from frame 4.
        // With labels, at() throws if a row has fewer of them than buttons.
        const Move open = row.labels.empty() ? Move{row.jump, page} : Move{row.jump, row.labels.at(k)};
        ClickTarget{clip, row.buttons[k], 1}.leadsTo(open, page);
        // Holds the clip on the page it has opened; after a PlayFrom jump it would otherwise run
        // on into the next page.
        clip.stopOn(page);
    }
    // Keeps the clip on the menu until a click, instead of running on into the first page.
    clip.stopOn(1);
}

void outlinePages(Outline& outline, const SectionSwitch& row) {
    // Empty for Unit_21_4_6, which has no row in the table of loaders.
    outline.pages = practiceLoaderClasses(row.module);
    if (row.endsWithTracingPad) outline.pages.emplace_back(TracingPad::className);
    // A switch without pages keeps the arrangement that its outline already has.
    if (!outline.pages.empty()) outline.arrangement = Outline::Arrangement::WritingPages;
}

}  // namespace

void defineSectionSwitches(ClipClasses& classes) {
    for (const SectionSwitch& row : sectionSwitches()) {
        ClipClass& clip = classes.define(row.module, row.className);
        addButtons(clip, row);
        outlinePages(clip.outline, row);
        addChildren(clip, row.untouched);
    }
}
