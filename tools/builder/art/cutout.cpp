/*
 * Cuts a puppet's drawing into a tree of placements and records its joints and options in a
 * skeleton on the way. Elements with data-pivot become joints and those with data-when become
 * options, while unmarked neighbours are merged into pictures. cutOut() first resolves references
 * and hangs the props into their slots, so that the Cutter meets them as ordinary options.
 * flattened() goes the other way and writes what a tree shows at rest into a single picture.
 */
#include "art/cutout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/svg.h"
#include "base/entry.h"
#include "base/files.h"
#include "base/words.h"

namespace fs = std::filesystem;

namespace {

// Room for any piece about its joint, and for any pose about the feet.
constexpr Box workbench{-400, -800, 800, 1100};

// An attribute counts by being there, even with an empty value.
bool isMarked(pugi::xml_node element) {
    return element.attribute("data-pivot") || element.attribute("data-when");
}

// From "translate(x y) rotate(degrees) scale(x y)", of which any may be missing, as may each y.
Pose poseOf(pugi::xml_node element) {
    // "translate(10 20) rotate(30) scale(2)" falls into "translate 10 20", "rotate 30" and "scale
    // 2", give or take blanks. The numbers themselves must be parted by blanks.
    std::string transform = element.attribute("transform").value();
    std::ranges::replace(transform, '(', ' ');
    Pose pose;
    for (const std::string& step : split(transform, ')')) {
        std::istringstream words{step};
        std::string kind;
        words >> kind;
        if (kind == "translate") words >> pose.x >> pose.y;
        if (kind == "rotate") words >> pose.turn;
        // With a single number the second read fails, and that number serves for both directions.
        if (kind == "scale" && !(words >> pose.scaleX >> pose.scaleY)) pose.scaleY = pose.scaleX;
    }
    return pose;
}

// Its view box is only as large as it needs.
Placement pictureOf(const std::string& name, const std::string& body) {
    // The body is measured on the large workbench first, because the view box depends on the
    // result.
    const Box bounds = measuredPicture(name, svgDocument(workbench, body))->bounds;
    // Rounding can fall short at the far edge: from 3.9 with a width of 10.2 the drawing reaches
    // 14.1, but the view 3 + 11 = 14. The margin of 2 added below covers this.
    const Box view{std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.width), std::ceil(bounds.height)};
    return place(Picture{name, svgDocument(view.inset(-2), body), bounds});
}

struct Cutter {
    std::string name;
    Skeleton skeleton;

    // Neighbours that hold nothing marked become one picture.
    std::vector<Placement> cutChildren(pugi::xml_node parent, const std::string& joint) {
        std::vector<Placement> pieces;
        std::string run;
        const auto endRun = [&] {
            if (run.empty()) return;
            pieces.push_back(pictureOf(name, R"(<g stroke-linecap="round" stroke-linejoin="round">)" + run + "</g>"));
            run.clear();
        };
        for (const pugi::xml_node child : parent) {
            // An unmarked group with something marked inside is entered too. Ending the run first
            // keeps the drawing order: shapes a and b, a joint, then shape c give a picture of a
            // and b, the joint, and a picture of c.
            if (isMarked(child) || child.find_node(isMarked)) {
                endRun();
                pieces.push_back(cut(child, joint));
            } else {
                run += markupOf(child);
            }
        }
        endRun();
        return pieces;
    }

    // A joint is named by its id, an option by its data-when. An element with neither becomes a
    // nameless group. Only a joint becomes the parent of the joints inside it; other groups pass
    // on the one they were given.
    Placement cut(pugi::xml_node element, const std::string& parentJoint) {
        const std::string pivot = element.attribute("data-pivot").value();
        const std::string partName = element.attribute(pivot.empty() ? "data-when" : "id").value();
        Pose pose = poseOf(element);
        // What is hidden stays in the tree with alpha 0, so that it can be shown later.
        if (element.attribute("display").value() == std::string_view("none")) pose.alpha = 0;
        if (!pivot.empty()) {
            skeleton.joints[partName] = {.parent = parentJoint, .grip = pivot == "grip"};
            skeleton.rest.joints[partName] = pose;
        } else if (const std::optional<Option> option = optionNamed(partName)) {
            addOption(*option, pose.alpha > 0);
        }
        return {.content = Group{.children = cutChildren(element, pivot.empty() ? parentJoint : partName)},
                .name = partName,
                .motion = {.pose = pose}};
    }

    void addOption(const Option& option, bool shown) {
        // Each choice can also be at noOption, and rests there unless one of its options is drawn
        // visible. If several are, the last one counts.
        skeleton.options[option.choice].insert({option.name, noOption});
        std::string& atRest = skeleton.rest.choices.try_emplace(option.choice, noOption).first->second;
        if (shown) atRest = option.name;
    }
};

// A prop "ball" for the slot "hand" becomes a hidden group "prop-hand: ball" inside the element
// "slot-hand".
void addProps(pugi::xml_node puppet, pugi::xml_node props) {
    for (const pugi::xml_node prop : props.children("g")) {
        const std::string slot = prop.attribute("data-slot").value();
        pugi::xml_node option = elementWithId(puppet, jointOfSlot(slot)).append_child("g");
        setAttribute(option, "data-when", choiceOfSlot(slot) + ": " + prop.attribute("id").value());
        setAttribute(option, "display", "none");
        for (const pugi::xml_node child : prop) option.append_copy(child);
    }
}

void writeShown(const Placement& piece, std::ostream& body) {
    // Hiding a group hides all that is in it. Any alpha above 0 is written as fully visible.
    if (piece.motion.pose.alpha == 0) return;
    // SVG lists a matrix by columns, hence xx, yx before xy, yy.
    const Matrix matrix = piece.motion.pose.matrix();
    const bool moved = matrix != Matrix{};
    if (moved)
        body << "<g transform=\"matrix(" << matrix.xx << ' ' << matrix.yx << ' ' << matrix.xy << ' ' << matrix.yy << ' '
             << matrix.dx << ' ' << matrix.dy << ")\">";
    if (const Picture* picture = piece.as<Picture>())
        body << bodyOf(picture->svg);
    else
        for (const Placement& child : piece.group()->children) writeShown(child, body);
    if (moved) body << "</g>";
}

}  // namespace

Cutout cutOut(const fs::path& cast, const std::string& name) {
    const auto load = [](const fs::path& file) { return parseSvg(readFile(file), file); };
    const pugi::xml_document drawing = load(cast / (name + ".svg")), props = load(cast / "props.svg");
    pugi::xml_node svg = drawing.child("svg");
    // The uses must be expanded while the defs that they may refer to are still there.
    expandUses(svg);
    svg.remove_child("defs");
    addProps(svg, props.child("svg"));

    Cutter cutter{.name = name};
    Placement figure = grouped(cutter.cutChildren(svg, ""));
    return {std::move(figure), std::move(cutter.skeleton), split(svg.attribute("data-kinds").value(), ' ')};
}

std::optional<Option> optionNamed(const std::string& name) {
    // "mouth: open" gives the choice "mouth" and the name "open". Only the first ": " divides, so
    // the name may hold another.
    const std::size_t colon = name.find(": ");
    if (colon == name.npos) return {};
    return Option{name.substr(0, colon), name.substr(colon + 2)};
}

Placement flattened(const Placement& figure, const std::string& name) {
    std::ostringstream body;
    // Four significant digits, so 123.456 is written as 123.5.
    body.precision(4);
    writeShown(figure, body);
    return pictureOf(name, body.str());
}
