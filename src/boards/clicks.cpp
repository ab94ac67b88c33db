/*
 * Carries out clicks on the clip that is passed in. The toggle lives in that clip's state, so the
 * click that stops a sound finds the playback an earlier click started.
 */
#include "boards/clicks.h"

namespace {

struct SoundToggle {
    bool startsNext = true;
    SoundHandle playback;
};

}  // namespace

void SoundClick::operator()(Timeline& clip) const {
    if (stopFirst) clip.stopAllSounds();
    clip.playSound(sound);
}

void TogglingSoundClick::operator()(Timeline& clip) const {
    SoundToggle& toggle = clip.state<SoundToggle>();
    if (toggle.startsNext)
        toggle.playback = clip.playSound(sound);
    else
        clip.stopSound(toggle.playback);
    toggle.startsNext = !toggle.startsNext;
}

void TogglingSoundClick::setToStart(Timeline& clip) {
    clip.state<SoundToggle>().startsNext = true;
}

void RevealClick::operator()(Timeline& clip) const {
    // A null child makes the click do nothing.
    if (Timeline* answer = clip.childClip(child)) answer->playFrom(2);
}
