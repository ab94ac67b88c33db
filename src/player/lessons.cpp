/*
 * Gives each slide table's module its main timeline class, and fills that class from the table:
 * navigation, sound stops, the optional replay button, unwired buttons, video players and child
 * clips. Everything is added to the one class that define() returns.
 */
#include "boards/activity_clip.h"
#include "boards/click_target.h"
#include "player/player.h"
#include "player/slide_navigator.h"

namespace {

void addSlideReplayButton(ClipClass& lesson, const SlideReplayButton& button) {
    // The range opens and closes on the same frame, so the button is meant to be live on that
    // frame alone.
    ClickTarget{lesson, button.name, button.armedOn, ClickTarget::Role::Again}
        .until(button.armedOn)
        .onClick(playFrom(button.playsFrom));
}

}  // namespace

void defineLessons(ClipClasses& classes) {
    for (const SlideTable& table : slideTables()) {
        ClipClass& lesson = classes.define(table.module, mainTimeline);
        addSlideNavigator(lesson, table);
        addSoundStops(lesson, table.stopAllSounds);
        if (table.button_13) addSlideReplayButton(lesson, *table.button_13);
        for (const std::string& button : table.unwiredButtons) ClickTarget{lesson, button, Outline::Target::neverWired};
        addVideoPlayers(lesson, table.videoPlayers);
        addChildren(lesson, table.clips);
    }
}
