/*
 * Drives a lesson through its own buttons and sums up where it stands as a Place, which tests can
 * compare and print.
 */
#include "lesson.h"

#include <algorithm>

#include "player/slide_navigator.h"

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "frame " << place.frame << ", slide " << place.slide << ", showing '" << place.buttons << "'";
}

Lesson::Lesson(std::string_view module, int slide, const std::filesystem::path& folder) : TestCourse(module, folder) {
    // The clicks follow each other without waiting for the pages between to finish.
    for (int turned = 0; turned < slide; ++turned) click("nxt_btn");
    tickUntilStopped();
    forgetEvents();
}

Place Lesson::place() {
    Place place{.frame = frame(), .slide = static_cast<int>(clip().state<SlideNavigator>().slide_jamping)};
    // The order is fixed, so two sets of visible buttons compare as text, such as "previous
    // replay".
    for (const auto& [button, word] : {std::pair{"pre_btn", "previous"}, {"nxt_btn", "next"}, {"reloadBtn", "replay"}})
        if (shown(button)) place.buttons.append(place.buttons.empty() ? "" : " ").append(word);
    return place;
}

void Lesson::turn(std::string_view button) {
    click(button);
    tickUntilStopped();
}

bool Lesson::clickCutsSound(std::string_view button) {
    // Few slides have a sound of their own to click.
    const std::string sound = "snd/door.mp3";
    // Silences an earlier copy of the sound, which would otherwise be counted after the click.
    clip().stopAllSounds();
    clip().playSound(sound);
    click(button);
    return std::ranges::count(playing(), sound) == 0;
}
