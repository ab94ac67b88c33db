/*
 * Draws one card and its reaction to the pointer. The constructor puts the picture, word, answer
 * and mark into a scene as named things; reveal writes a cue that acts on those names, and content
 * cuts the scene into placements for a range of frames. target then wraps them in a named button
 * with plate, rings and lifts. A spot is a card without a plate, an area of a larger scene, and
 * most drawing steps treat it apart.
 */
#include "layout/card.h"

#include "base/words.h"
#include "layout/card_parts.h"
#include "look/palette.h"
#include "scene/acts.h"
#include "scene/drawing.h"
#include "scene/script.h"
#include "scene/thing_kinds.h"
#include "scene/wording.h"

namespace {

// A pressed card moves down by 6 while its lip shrinks from 8 to 2, so the lip's lower edge stays
// where it was.
constexpr double lipDepth = 8, pressedLipDepth = 2, ringWidth = 6;

CardFace faceOf(const Theme& theme, const Entry& card, const Box& box, double typeSize) {
    const std::string word = card["word"].text(""), answer = card["answer"].text("");
    // The face is made for the longer of the two texts, counted in bytes, so that the word and the
    // answer share one face.
    CardFace face{theme, box, card, answer.size() >= word.size() ? answer : word};
    face.typeSize = typeSize;
    return face;
}

// "sound", "question" or "none".
std::string markOf(const Entry& card, bool speaks, bool reveals) {
    // Without a "mark" in the entry, an answer with no word gets none, since its cover already
    // hides something. Otherwise a card that reveals gets a question mark, and one that only
    // speaks a speaker.
    const bool covered = card["answer"] && !card["word"];
    const std::string mark = card["mark"].text(covered ? "none" : reveals ? "question" : speaks ? "sound" : "none");
    if (mark != "sound" && mark != "question" && mark != "none")
        card["mark"].fail(unknown("mark", mark, {"sound", "question", "none"}));
    return mark;
}

// Beside the word where there is room for it, else in the upper right corner.
Point markPlace(const Entry& card, const CardFace& face, bool besideWord) {
    if (card["markAt"]) return card["markAt"].point();
    if (besideWord && card["word"] && !card["spot"] && !face.beside && face.panel.height >= markSize + 8) {
        const Point middle{face.panel.right() - markSize / 2 - 2, face.panel.centre().y};
        // The mark goes beside the word only if the word ends more than 6 short of the mark's left
        // edge.
        if (boundsOf(face.caption(card["word"].text())).right() < middle.x - markSize / 2 - 6) return middle;
    }
    // Round cards and those less than 140 high have the mark closer to the corner, 14 in instead
    // of 32.
    const double inset = card["round"].flag() || face.box.height < 140 ? 14 : 32;
    return {face.box.right() - inset, face.box.y + inset};
}

}  // namespace

double Card::typeSizeOf(const Theme& theme, const Entry& entry, const Box& box) {
    if (!entry["word"]) return CardFace::wordSize;
    // Sets the word at full size and reads back the size that the caption settled on.
    return faceOf(theme, entry, box, CardFace::wordSize).caption(entry["word"].text()).as<Text>()->size;
}

Card::Card(const Studio& studio, const Entry& entry, const Box& box, bool speaks, double typeSize)
    : entry(entry), face(faceOf(studio.theme, entry, box, typeSize)), scene(studio) {
    // Things that are added later lie on top, so the words cover the pictures. The names given
    // here and in addWords are the ones that reveal uses in its cue.
    if (entry["show"]) scene.add(face.inWell(studio, entry["show"], "it"));
    if (entry["becomes"]) scene.add(face.inWell(studio, entry["becomes"], "becomes"));
    scene.add(entry["scene"]);
    addWords();
    const std::string mark = markOf(entry, speaks, reveals());
    if (mark == "question") scene.add(asThing(questionMarkAt(face.theme, markPlace(entry, face, false)), "mark"));
    // The speaker stays outside the scene, so content adds it to every cut unchanged. The question
    // mark is a thing in the scene, because reveal shrinks it.
    if (mark == "sound") speakerMark = speakerMarkAt(face.theme, markPlace(entry, face, true));
}

Placement Card::word(const std::string& words) const {
    Placement text = face.caption(words);
    if (!isSpot()) return text;
    const Box bounds = boundsOf(text);
    // On a spot the word gets a white plate, 16 wider on either side and 2 higher above and below,
    // to stand out from the scene.
    const Box box = Box::around(bounds.centre(), bounds.width + 32, bounds.height + 4);
    return grouped({::plate(box, 24, palette::white), std::move(text)});
}

void Card::addWords() {
    const Entry before = entry["word"], answer = entry["answer"];
    // The word itself is the "cover" that gives way to the answer. A card without a word gets a
    // drawn cover under the same name, so that one cue serves both.
    if (before) scene.add(asThing(before.blame([&] { return word(before.text()); }), "cover"));
    if (!answer) return;
    if (!before) scene.add(asThing(answerCover(face), "cover"));
    const auto draw = [&] { return before ? word(answer.text()) : answerPanel(face, answer.text()); };
    scene.add(asThing(answer.blame(draw), "answer"));
}

bool Card::reveals() const {
    return entry["answer"] || entry["becomes"] || entry["script"];
}

// Writes the card's standard acts as a cue, performs it from `start`, then runs the card's own
// script from the same frame, and returns the later of the two ends. A card with a word and an
// answer whose delay is "x" gets "shrink cover after x; pop answer after x". A script replaces the
// turn and the hops, but not the change from cover to answer.
double Card::reveal(double start, double frames) {
    const std::string delay = entry["delay"] ? " after " + entry["delay"].text() : "";
    std::string cue = scene.has("mark") ? "shrink mark;" : "";
    if (entry["becomes"] && !entry["script"]) {
        cue += "turn it to becomes;";
    } else if (scene.has("it.*") && !entry["script"]) {
        // Shares out the time, less 0.4 s and at most 2 s. With 2 s to spare, ten pieces hop every
        // 0.2 s, while four would get 0.5 and are held to 0.22.
        const double spare = std::min(frames / framesPerSecond - 0.4, 2.0);
        cue += "hop it.* every " + std::to_string(std::min(0.22, spare / scene.find("it.*").size())) + ";";
    } else if (scene.has("it") && !entry["script"]) {
        cue += "hop it;";
    }
    if (entry["answer"]) cue += "shrink cover" + delay + "; pop answer" + delay;

    const double end = perform(scene, cue, start);
    Director director{scene, start};
    director.mime(entry["script"]);
    director.finish();
    return std::max(end, director.frame());
}

std::vector<Placement> Card::content(double from, double to, int start) const {
    // Shows the acts only if reveal has run, since that is what adds them to the scene.
    std::vector<Placement> things = scene.cut(from, to, start);
    if (speakerMark) things.push_back(*speakerMark);
    // What "hover" describes is visible only while the pointer is over the card or presses it.
    if (entry["hover"])
        things.push_back(shownIn(grouped({makeThing(scene.studio, entry["hover"])}), looks(Look::Over, Look::Down)));
    return things;
}

Path Card::outline() const {
    // A "spot" of "true" means the card's own box; any other text is read as a path.
    const bool ownPath = isSpot() && entry["spot"].text() != "true";
    return ownPath ? pathOf(entry["spot"]) : Path::rectangle(face.box, face.radius);
}

Matrix Card::lift(Look look, Point middle, bool dragged) const {
    // A spot is part of its scene, and stays where it is.
    if (dragged && look == Look::Down) return Matrix::rotation(-5, middle) * Matrix::scaling(1.08, middle);
    if (isSpot()) return {};
    if (look == Look::Down) return Matrix::translation({0, 6});
    return Matrix::translation({0, -6}) * Matrix::scaling(1.03, middle);
}

std::vector<Placement> Card::plate() const {
    if (isSpot()) {
        // A spot draws no plate, but these unseen shapes give its button an area that reacts, the
        // panel with the word included.
        std::vector<Placement> unseen{filled(outline(), 0)};
        if (!face.panel.empty()) unseen.push_back(filled(Path::rectangle(face.panel), 0));
        return unseen;
    }
    const auto lip = [&](double depth, Colour colour, Look look) {
        // There is one lip for each look, and only the one that fits the current look shows,
        // behind the plate.
        return shownIn(::plate(face.box.moved(0, depth), face.radius, colour), looks(look));
    };
    return {lip(lipDepth, face.theme.edge, Look::Up), lip(lipDepth, palette::sunLip, Look::Over),
            lip(pressedLipDepth, palette::sunLip, Look::Down), face.flatPlate()};
}

Placement Card::target(const Outline::Target& target, std::vector<Placement> shown) const {
    std::vector<Placement> parts = plate();
    const auto ring = [&](Colour colour, Looks when) {
        parts.push_back(shownIn(
            isSpot() ? stroked(outline(), colour, ringWidth) : border(face.box, face.radius, colour, ringWidth), when));
    };
    const bool dragged = !target.dropsOn.empty();
    // The content goes between the plate and the rings, so a ring is never hidden by a picture.
    std::ranges::move(shown, std::back_inserter(parts));
    ring(palette::sun, isSpot() ? looks(Look::Over) : looks(Look::Over, Look::Down));
    // A spot does not move when it is pressed, so a second colour shows the press instead. A
    // dragged spot does move, and goes without.
    if (isSpot() && !dragged) ring(palette::act, looks(Look::Down));

    const Point middle = face.box.centre();
    // The card is drawn around the origin and the button placed at its middle. The lifts can then
    // turn and scale about (0, 0), which is why they are given an empty point here.
    Placement lifted = moved(grouped(std::move(parts)), middle * -1);
    lifted.overLift = lift(Look::Over, {}, dragged);
    lifted.downLift = lift(Look::Down, {}, dragged);
    Placement placed = moved(place(Symbol{.button = !target.plainClip, .children = {std::move(lifted)}}), middle);
    placed.name = target.name;
    return placed;
}

// Gives a separate placement the same lifts as the target, so that the two move as one. It is not
// centred on the origin as the target's content is, so the lifts need the card's real middle.
Placement Card::riding(Placement sibling, const std::string& target) const {
    sibling.ridesOn = target;
    sibling.overLift = lift(Look::Over, face.box.centre(), false);
    sibling.downLift = lift(Look::Down, face.box.centre(), false);
    return sibling;
}

Placement Card::inert() const {
    // Shows the scene as it is on frame 1, without button, lip or speaker mark.
    Placement shown = grouped(scene.stillAt(1));
    return isSpot() ? shown : grouped({face.flatPlate(), std::move(shown)});
}

Placement Card::answeredRight(const std::string& target) const {
    // The border lies 2 outside the box, with a radius larger by the same 2, so its corners stay
    // parallel to the card's.
    Placement card = grouped({inert(), border(face.box.inset(-2), face.radius + 2, palette::go, ringWidth + 2),
                              tickBadgeAt({face.box.right() - 28, face.box.y + 18})});
    card.ridesOn = target;
    // This copy appears only in the look Gone of the target that it rides on, and so takes the
    // place of the card.
    return shownIn(std::move(card), looks(Look::Gone));
}
