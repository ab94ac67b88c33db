/*
 * Draws a member of the cast in a pose, with a prop, a ring or a close-up if asked. The jointed
 * figure is made every time, because the spots for the ring and the close-up are measured on it,
 * but a figure that neither acts nor holds anything is shown as the puppet's still picture.
 */
#include "base/words.h"
#include "scene/drawing.h"
#include "scene/ring.h"
#include "scene/thing_kinds.h"

namespace {

constexpr double propSize = 110;

// The part of the body, large, in a disc.
Depiction closeUp(const Studio& studio, const Entry& thing, Placement figure, const Box& part) {
    // A part of 40 by 60 gets a disc 90 across; a zoom of 2 halves that to 45, so less of the
    // figure shows around the part.
    const double across = std::max(part.width, part.height) * 1.5 / thing["zoom"].number(1);
    const Path disc = Path::ellipse(Box::around(part.centre(), across, across));
    return {masked({filled(disc, studio.theme.tint), std::move(figure)}, disc)};
}

}  // namespace

Depiction drawCast(const Studio& studio, const Entry& thing, std::optional<Point>, const Setting& setting) {
    const std::string who = thing["cast"].text();
    if (!studio.cast.contains(who)) throw ContentError(unknown("member of the cast", who, keysOf(studio.cast)));
    const Puppet& puppet = studio.cast.at(who);
    const std::string pose = thing["pose"].text(puppet.restPose());
    const bool acts = setting.castActs || thing["id"];

    Placement jointed = puppet.jointed(pose);
    // The prop must be in place before the next line copies the jointed figure.
    if (thing["hold"]) puppet.hold(jointed, thing["slot"].text("right"), makeProp(studio, thing["hold"], propSize), 0);
    Placement figure = grouped({acts || thing["hold"] ? jointed : puppet.still(pose)});
    // A figure that is jointed only to hold something stays without a name.
    if (acts) figure.name = figureName(who);
    if (thing["ring"]) figure.group()->children.push_back(ringRound(puppet.spot(jointed, thing["ring"].text(), 1), 4));

    if (thing["closeup"])
        return closeUp(studio, thing, std::move(figure), puppet.spot(jointed, thing["closeup"].text(), 1));
    // On its feet it keeps its scale in every pose: its size is how high it stands.
    if (thing["on"]) return {std::move(figure), Box{-0.5, -puppet.height(), 1, puppet.height()}};
    return {std::move(figure)};
}
