/*
 * Builds the shell's Timeline out of the intro, the unit menu and a set of screens for each unit.
 * Every screen puts its art and its buttons into two separate lists, each item with the frames on
 * which it lies, and layOut joins the lists at the end. That keeps all buttons above all art,
 * whatever the order in which the screens were added. Frames, instance names and loader classes
 * come from the screen definitions that are included here, so a placement has to keep to them.
 */
#include "layout/shell_screens.h"

#include "layout/chrome.h"
#include "layout/shell_cards.h"
#include "look/palette.h"
#include "scene/drawing.h"
#include "scene/scene.h"
#include "scene/wording.h"
#include "shell/screens.h"

namespace {

constexpr int toTheEnd = Placement::toTheEnd;
constexpr Box unitNumberBox{340, 16, 600, 110}, unitNameBox{340, 118, 600, 68};

Placement named(Placement placement, std::string_view name) {
    placement.name = name;
    return placement;
}

Placement sceneryOf(const Studio& studio, const Entry& things) {
    Scene scene{studio};
    scene.add(things);
    return grouped(scene.stillAt(1));
}

// No code wires it, so it is small enough to lie wholly under the home button in all of that one's looks.
Placement homePlateButton() {
    // The disc is drawn round the origin and then moved, which puts the symbol's own origin at the
    // centre of the home button.
    const Placement disc = filled(Path::ellipse(Box::around({}, 72, 72)), palette::white);
    return named(moved(place(Symbol{.button = true, .children = {disc}}), homeCentre), homePlate);
}

// The shell's Timeline while it is laid out. Its buttons lie above all scenery and modules, and the home plate between.
class Screens {
public:
    // The arguments are kept by reference and must outlive the object; layOutShell uses it up
    // within one statement.
    Screens(const Workshop& shop, const Entry& entry, const std::map<std::string, Workshop::Heading>& lessons)
        : shop(shop), entry(entry), lessons(lessons) {}

    // It can run once only, since it moves both lists out of the object.
    Symbol layOut() {
        addIntroScreen();
        addUnitMenu();
        const Entry units = entry.require("units");
        // The count must match exactly, as the loop below reads the rows by unit number.
        if (units.values().size() != unitCount) units.fail("list " + std::to_string(unitCount) + " units here");
        for (int unit = 1; unit <= unitCount; ++unit) addUnit(unit, units.values()[unit - 1]);

        const Outline& outline = shop.outlineOf(mainTimeline);
        Symbol shell{.frames = outline.frames, .labels = outline.labels, .children = std::move(scenery)};
        // The instances that the outline names get empty clips, above the scenery and below the
        // home plate and the buttons.
        std::ranges::move(spareClips(outline), std::back_inserter(shell.children));
        shell.children.push_back(homePlateButton());
        std::ranges::move(buttons, std::back_inserter(shell.children));
        return shell;
    }

private:
    void addIntroScreen() {
        constexpr int frame = IntroScreen::frame;
        // The intro lies on a single frame, so its first and last frame are the same.
        addScenery(sceneryOf(shop.studio, entry.require("intro")), frame, frame);
        addScenery(loader(IntroScreen::loaderClass), frame, frame);
        addButton(skipButton(), IntroScreen::skipButton, frame, frame);
    }

    void addUnitMenu() {
        constexpr int first = UnitMenu::frame, last = UnitMenu::stopFrame;
        addScenery(sceneryOf(shop.studio, entry.require("menu")), first, last);
        addScenery(loader(UnitMenu::logoLoaderClass), first, last);
        // The units hide an instance of their own, so that the menu's shows from its first frame on every visit.
        addButton(introButton(shop.studio.theme), UnitMenu::introButton, first, last);
        // A second placement with the same name follows on the frame after the menu's last one, so
        // the two never lie on one frame.
        addButton(introButton(shop.studio.theme), UnitMenu::introButton, last + 1, toTheEnd);
    }

    void addUnit(int unit, const Entry& row) {
        row.allowOnly({"name", "picture"});
        // The studio is copied so that the unit's theme colours this unit's tile, screens and
        // cards without reaching the next unit or the menu.
        Studio studio = shop.studio;
        studio.theme = Theme::ofUnit(unit);
        const UnitScreen screen = unitScreen(unit);
        // Units up to lastHiddenUnit have their tiles on the stage from the intro on, the others
        // from the menu on. All tiles then stay to the end of the timeline.
        const int tileFrom = unit <= IntroScreen::lastHiddenUnit ? IntroScreen::frame : UnitMenu::frame;
        addButton(unitTile(studio, unit, row.require("picture")), screen.button, tileFrom, toTheEnd);

        // The name is written inside row.blame further down, so that a failure there is put down
        // to this unit's row.
        const Wording number{"Unit *" + std::to_string(unit) + "*", 88}, name{row.require("name").text(), 52};
        addScenery(grouped({sceneryOf(studio, entry.require("unit")), number.writeIn(studio.theme, unitNumberBox),
                            row.blame([&] { return name.writeIn(studio.theme, unitNameBox); })}),
                   screen.frame, screen.frame);
        addButton(homeButton(studio.theme), screen.homeButton, screen.frame, screen.frame);
        for (int part = 1; part <= partsPerUnit; ++part) addLessonPart(studio, unit, part);
    }

    void addLessonPart(const Studio& studio, int unit, int part) {
        // Each part has a frame of its own for its backdrop, loader and home button. Its card lies
        // on a longer stretch: from the unit's screen, or from the intro for unit 1, up to the
        // frame of the unit's last part.
        const LessonPartScreen screen = lessonPartScreen(unit, part);
        // A module without a heading in the map makes `at` throw, which stops the build.
        const Workshop::Heading& lesson = lessons.at(screen.module);
        // The first unit's cards are hidden by the intro and wired by the menu.
        addButton(lesson.picture.blame([&] { return lessonCard(studio, part, lesson); }), screen.button,
                  unit == 1 ? IntroScreen::frame : unitScreen(unit).frame, lessonPartScreen(unit, partsPerUnit).frame);

        addScenery(lessonBackdrop(studio), screen.frame, screen.frame);
        addScenery(loader(screen.loaderClass), screen.frame, screen.frame);
        addButton(homeButton(studio.theme), screen.homeButton, screen.frame, screen.frame);
    }

    // The clips are empty and carry just the names, in the outline's order.
    static std::vector<Placement> spareClips(const Outline& outline) {
        std::vector<Placement> clips;
        for (const Outline::Child& child : outline.children) clips.push_back(named(place(Symbol{}), child.name));
        return clips;
    }

    // The symbol is bound to its class by name, and is given the child instances that the outline
    // of that class lists.
    Placement loader(std::string_view className) const {
        return place(Symbol{.className = std::string(className), .children = spareClips(shop.outlineOf(className))});
    }

    void addScenery(Placement placement, int first, int last) {
        scenery.push_back(during(std::move(placement), first, last));
    }

    // The name is set here for every button, as the cards and tiles come without one.
    void addButton(Placement button, std::string_view name, int first, int last) {
        buttons.push_back(during(named(std::move(button), name), first, last));
    }

    const Workshop& shop;
    const Entry& entry;
    const std::map<std::string, Workshop::Heading>& lessons;
    // Within each list a later placement lies above an earlier one, so screens are added from the
    // bottom up.
    std::vector<Placement> scenery, buttons;
};

}  // namespace

// Keys that the shell does not know are refused before any screen is built.
Symbol layOutShell(Workshop& shop, const Entry& entry, const std::map<std::string, Workshop::Heading>& lessons) {
    entry.allowOnly({"kit", "intro", "menu", "unit", "units"});
    return Screens{shop, entry, lessons}.layOut();
}
