#include "base/words.h"
#include "scene/bubble.h"
#include "scene/moves.h"
#include "scene/ring.h"

namespace {

// "IDS" or "WHO PART"; it stays until the next ring, and one without a subject takes it away.
void ring(const Act& act) {
    if (act.details.empty()) return act.scene.replace("ring", {}, act.from);
    Box box;
    for (const Scene::Found& thing : act.scene.find(act.word(0)))
        box = box.united(act.details.size() > 1 ? act.scene.actorIn(thing).spot(act.word(1), act.to + framesIn(0.1))
                                                : thing.bounds(act.to + framesIn(0.1)));
    Placement drawn = asThing(ringRound(box, act.details.size() > 1 ? 6 : 7));
    popIn(drawn, act);
    act.scene.replace("ring", std::move(drawn), act.from);
}

// Takes the last line's bubble away.
void hush(const Act& act) {
    act.scene.replace("bubble", {}, act.from);
}

// The words, large, along the bottom; they stay until the next are printed, and none take them away.
void print(const Act& act) {
    if (act.details.empty()) return act.scene.replace("print", {}, act.from);
    Placement drawn = asThing(caption(act.scene.studio.theme, joined(act.details, " "), act.scene.view, 72));
    popIn(drawn, act);
    act.scene.replace("print", std::move(drawn), act.from);
}

}  // namespace

Verbs pointingVerbs() {
    return {
        {"ring", {0.3, ring, true}},
        {"print", {0.3, print, true}},
        {"hush", {0, hush, true}},
    };
}
