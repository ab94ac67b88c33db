/*
 * Gives greeting_1 and greeting_2 two video players each on the main timeline, and greeting_3 one
 * in a clip of its own; only greeting_1 waits behind a start gate.
 */
#include "boards/activity_clip.h"
#include "boards/start_gate.h"
#include "media/media.h"

void defineGreetingModules(ClipClasses& classes) {
    ClipClass& first = classes.define("greeting_1", mainTimeline);
    addStartGate(first, conStart);
    addVideoPlayers(first.stopAllSoundsOn(1).stopOn(8), 2);

    addVideoPlayers(classes.define("greeting_2", mainTimeline).stopOn(7), 2, 1);

    // This main timeline only holds the clip.
    classes.define("greeting_3", mainTimeline);
    addVideoPlayers(classes.define("greeting_3", "bl_3_2").stopOn(47), 1);
}
