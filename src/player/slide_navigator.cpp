/*
 * Gives a lesson its back, forward and reload buttons and the scripts of its pages. Frame 1 wires
 * the buttons, and each page's entry frame records the page number in the clip's state and sets
 * which buttons show. A click on back or forward reads the number and jumps to a neighbour's
 * label, where the entry script records the new one.
 */
#include "player/slide_navigator.h"

namespace {

// A common upper limit. In a shorter lesson it is enterPage that ends the way forward, by hiding
// the button on the last slide.
constexpr int mostSlides = 12;

int shownPage(Timeline& lesson) {
    return lesson.state<SlideNavigator>().page();
}

// The click handlers only jump. The frame that they land on sets the counter and the buttons.
struct nxt_btn_click {
    bool operator==(const nxt_btn_click&) const = default;
    void operator()(Timeline& lesson) const {
        if (const int page = shownPage(lesson); page < mostSlides) lesson.playFrom(pageLabel(page + 1));
    }
};

struct pre_btn_click {
    bool operator==(const pre_btn_click&) const = default;
    void operator()(Timeline& lesson) const {
        if (const int page = shownPage(lesson); page > 0) lesson.playFrom(pageLabel(page - 1));
    }
};

// The page is fixed when the button is wired, so it does not depend on the page shown.
struct reloadBtn_click {
    int page = 0;

    bool operator==(const reloadBtn_click&) const = default;
    void operator()(Timeline& lesson) const { lesson.playFrom(pageLabel(page)); }
};

// The roll-over or the roll-out handler of a HoverButton.
struct Hover {
    std::string_view button, label;

    bool operator==(const Hover&) const = default;
    void operator()(Timeline& lesson) const {
        if (Timeline* clip = lesson.childClip(button)) clip->playFrom(label);
    }
};

void wire(Timeline& lesson, const HoverButton& button, Handler click) {
    lesson.useHandCursor(button.name);
    lesson.on(PointerEvent::RollOver, button.name, Hover{button.name, button.overLabel});
    lesson.on(PointerEvent::RollOut, button.name, Hover{button.name, button.outLabel});
    lesson.onClick(button.name, std::move(click));
}

void enterPage(Timeline& lesson, const SlideTable& table, int page) {
    lesson.state<SlideNavigator>().slide_jamping = page;
    // Pages after 1 leave this button as it is, so once shown on page 1 it stays until page 0
    // hides it.
    if (page == 0) lesson.hide(reloadBtn.name);
    if (page == 1 && table.showsReplay) lesson.show(reloadBtn.name);
    lesson.setVisible(pre_btn.name, page > 0);
    lesson.setVisible(nxt_btn.name, page < table.slideCount());
}

}  // namespace

void addSlideNavigator(ClipClass& lesson, const SlideTable& table) {
    // Added before the page scripts, so the wiring runs first if a page enters on frame 1. The
    // scripts hold `table` by reference, so it must outlive the class.
    lesson.onFrame(1, [&table](Timeline& clip) {
        wire(clip, reloadBtn, reloadBtn_click{table.replayPage});
        wire(clip, nxt_btn, nxt_btn_click{});
        wire(clip, pre_btn, pre_btn_click{});
    });
    for (int number = 0; const Page& page : table.pages()) {
        lesson.outline.labels.emplace(page.label, page.entry);
        // `number` is copied, since the loop goes on counting after the script is stored.
        lesson.onFrame(page.entry, [&table, number](Timeline& clip) { enterPage(clip, table, number); });
        // Each frame of the range gets its own stop: 40 to 42 gives three. A range that ends
        // before it starts gives none.
        for (int frame = page.stop; frame <= page.lastStop; ++frame) lesson.stopOn(frame);
        ++number;
    }
}
