/*
 * Lets the cast change pose and take up props. Both verbs find the puppet and its figure through
 * the scene and leave the motion to the puppet.
 */
#include "base/words.h"
#include "scene/drawing.h"
#include "scene/thing_kinds.h"
#include "scene/verbs.h"

namespace {

// Several poses are taken one after another.
void pose(const Act& act) {
    const Scene::Actor actor = act.scene.actorIn(act.subject);
    // At least 1, so that an act without a pose reaches word(0) and throws. Two poses from frame 1
    // to 19 take 1 to 10 and 10 to 19.
    const double count = std::max<std::size_t>(1, act.details.size());
    for (std::size_t index = 0; index < count; ++index)
        actor.puppet->takePose(actor.figure(), act.word(index), act.at(index / count), act.at((index + 1) / count));
}

// "THING [SIZE] [left|right|both]", or "nothing [SLOT]".
void hold(const Act& act) {
    // The first word always belongs to the thing. "red kite 80 left" is a "red kite" of size 80 in
    // the left slot.
    std::vector<std::string> words{act.word(0)};
    std::string slot = "right";
    double size = 110;
    for (std::size_t index = 1; index < act.details.size(); ++index) {
        const std::string& word = act.word(index);
        if (word == "left" || word == "right" || word == "both")
            slot = word;
        else if (toNumber(word))
            size = act.number(index);
        else
            words.push_back(word);
    }
    const Entry thing = Entry::parse(joined(words, " "), "the prop");
    const Scene::Actor actor = act.scene.actorIn(act.subject);
    // "nothing" puts an empty group in the slot.
    Placement prop = words[0] == "nothing" ? grouped({}) : makeProp(act.scene.studio, thing, size);
    actor.puppet->hold(actor.figure(), slot, std::move(prop), act.from);
}

}  // namespace

Verbs castVerbs() {
    return {
        {"pose", {0.3, pose}},
        {"hold", {0, hold}},
    };
}
