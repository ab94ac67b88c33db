/*
 * Wires the button on frame 1 to play on from the gate's label, or from frame 2 if the label is
 * empty, and stops the clip on frame 1 to wait for it.
 */
#include "boards/start_gate.h"

#include "boards/click_target.h"

void addStartGate(ClipClass& clip, const StartGate& gate) {
    const Move open = gate.label.empty() ? playFrom(StartGate::opensOn) : playFrom(std::string{gate.label});
    ClickTarget{clip, gate.button, 1, ClickTarget::Role::Start}.until(1).leadsTo(open, StartGate::opensOn);
    clip.stopOn(1);
}
