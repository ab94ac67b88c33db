/*
 * Changes a parsed drawing in place: repaint() exchanges a set of tones, makeShadow() turns the
 * whole into a flat silhouette, and makeOutline() turns it into line art with a rim. The latter
 * two expand uses first, because shapesIn() finds only real shapes, and drop the glazes before
 * anything is made opaque. Paint is judged by paintworkOf(), which also looks at the ancestors'
 * attributes, so it has to be read before a shape is painted over.
 */
#include "art/finishes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/svg.h"
#include "art/tones.h"
#include "base/words.h"

namespace {

constexpr const char* colourAttributes[] = {"fill", "stroke", "stop-color"};

bool isOneOf(pugi::xml_node element, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, element.name()) > 0;
}

// Shapes come in drawing order. Only plain groups are entered, so what lies in defs or in a clip
// path is left alone.
std::vector<pugi::xml_node> shapesIn(pugi::xml_node parent) {
    std::vector<pugi::xml_node> shapes;
    for (const pugi::xml_node child : parent) {
        if (isOneOf(child, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}))
            shapes.push_back(child);
        else if (isOneOf(child, {"g"}))
            std::ranges::copy(shapesIn(child), std::back_inserter(shapes));
    }
    return shapes;
}

// The nearest element that has the attribute decides, beginning with the shape itself.
std::string inherited(pugi::xml_node element, const char* name, const char* otherwise) {
    for (; element; element = element.parent())
        if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
    return otherwise;
}

// How a shape is painted, as far as a finish cares.
struct Paintwork {
    bool filled = false;
    double strokeWidth = 0;  // 0 without a stroke
    bool glaze = false;      // it only tints what lies under it
    bool black = false;
};

// The first stop of the gradient to which `paint` refers, if it does.
pugi::xml_node firstStop(pugi::xml_node shape, const std::string& paint) {
    if (!paint.starts_with("url(#")) return {};
    // "url(#skin)" has 10 characters, so 4 are taken from the fifth on: "skin".
    return elementWithId(shape.root(), paint.substr(5, paint.size() - 6)).child("stop");
}

Paintwork paintworkOf(pugi::xml_node shape) {
    const std::string fill = inherited(shape, "fill", "#000"), stroke = inherited(shape, "stroke", "none");
    // The fill decides about glaze and black; the stroke does so only where there is no fill.
    const std::string& paint = fill == "none" ? stroke : fill;
    const pugi::xml_node stop = firstStop(shape, paint);
    // One stop below half opacity makes the whole gradient a glaze. A stop that gives no opacity
    // is opaque.
    const auto fades = [](pugi::xml_node each) { return each.attribute("stop-opacity").as_double(1) < 0.5; };
    // Without a gradient the stop is null, and the paint itself is tested for black. A colour that
    // cannot be read becomes ~0u, which is not black.
    return {.filled = fill != "none",
            .strokeWidth = stroke == "none" ? 0 : std::stod(inherited(shape, "stroke-width", "1")),
            .glaze = std::stod(inherited(shape, "opacity", "1")) < 0.7 || stop.parent().find_child(fades),
            .black = isBlack(fromHex(stop.attribute("stop-color").as_string(paint.c_str())).value_or(~0u))};
}

void paintShape(pugi::xml_node shape, const std::string& fill, const std::string& stroke, double strokeWidth) {
    setAttribute(shape, "fill", fill);
    setAttribute(shape, "stroke", stroke);
    setAttribute(shape, "stroke-width", printed(strokeWidth));
    setAttribute(shape, "stroke-linejoin", "round");
    shape.remove_attribute("opacity");
}

// Paints the shapes in one colour, and `margin` beyond their edges.
void flood(const std::vector<pugi::xml_node>& shapes, const std::string& colour, double margin) {
    for (const pugi::xml_node shape : shapes) {
        const Paintwork work = paintworkOf(shape);
        // Half of a stroke lies outside the edge, so the margin counts twice: a width of 2 and a
        // margin of 0.3 give 2.6. A shape without a fill stays a line.
        paintShape(shape, work.filled ? colour : "none", colour, work.strokeWidth + 2 * margin);
    }
}

void removeGlazes(pugi::xml_node svg) {
    // The list is complete before the first removal, so the walk is not disturbed.
    for (const pugi::xml_node shape : shapesIn(svg))
        if (paintworkOf(shape).glaze) shape.parent().remove_child(shape);
}

// A copy of all that is drawn, below it.
pugi::xml_node underlay(pugi::xml_node svg) {
    // The copy comes first in the drawing and so lies beneath the rest. It is itself a child of
    // the drawing by then, and the loop must not copy it into itself.
    pugi::xml_node copy = svg.prepend_child("g");
    for (const pugi::xml_node child : svg)
        if (child != copy && !child.attribute("id") && !isOneOf(child, {"defs"})) copy.append_copy(child);
    return copy;
}

void outlineShape(pugi::xml_node shape, const std::string& ink, double line) {
    const Paintwork work = paintworkOf(shape);
    // What is black, as eyes are, is printed even in a colouring book.
    if (work.filled) return paintShape(shape, work.black ? ink : "#fff", ink, line);
    // A thin stroke becomes a mere line, a thick one a band with two edges. With a line of 1 and a
    // stroke of 6, ink 7 wide lies under white 5 wide, which leaves 1 of ink along each side.
    if (work.strokeWidth < 4 * line) return paintShape(shape, "none", ink, line);
    paintShape(shape.parent().insert_copy_before(shape, shape), "none", ink, work.strokeWidth + line);
    paintShape(shape, "none", "#fff", work.strokeWidth - line);
}

// Shading is drawn as a clipped copy of the shape that it shades.
void removeShading(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(), next; child; child = next) {
        // Fetched beforehand, because a removed node no longer leads to its neighbour.
        next = child.next_sibling();
        // A clipped group with several shapes is taken for part of the drawing, and is searched
        // instead of removed.
        if (child.attribute("clip-path") && shapesIn(child).size() == 1)
            parent.remove_child(child);
        else
            removeShading(child);
    }
}

// Or a black animal would have no eyes.
void rimBlackShapes(pugi::xml_node svg) {
    // Glazes and shapes that already have a stroke keep their look.
    for (const pugi::xml_node shape : shapesIn(svg)) {
        const Paintwork work = paintworkOf(shape);
        if (!work.black || work.glaze || work.strokeWidth > 0) continue;
        setAttribute(shape, "stroke", "#D8D8D8");
        setAttribute(shape, "stroke-width", "1.3");
    }
}

void widenViewBox(pugi::xml_node svg, double margin) {
    // The margin is rounded up to whole units: 7.2 adds 8.
    const Box box = viewBoxOf(svg).inset(-std::ceil(margin));
    setAttribute(svg, "viewBox",
                 joined({printed(box.x), printed(box.y), printed(box.width), printed(box.height)}, " "));
}

}  // namespace

void repaint(pugi::xml_node svg, const std::vector<Colour>& tones, Colour paint) {
    // This must come before the recolouring, after which the newly black body would be given rims
    // as well.
    if (isBlack(paint)) rimBlackShapes(svg);
    for (const pugi::xml_node element : elementsIn(svg)) {
        for (const char* name : colourAttributes) {
            const std::optional<Colour> tone = fromHex(element.attribute(name).value());
            // Colours outside the list stay as they are. The first tone is read only after a
            // match, so an empty list exchanges nothing.
            if (tone && std::ranges::count(tones, *tone))
                setAttribute(element, name, toHex(matchingTone(*tone, tones.front(), paint)));
        }
    }
}

void makeShadow(pugi::xml_node svg, Colour colour) {
    constexpr double seam = 0.3;  // which would show between shapes that only meet
    expandUses(svg);
    // A glaze that stayed would turn into a solid patch, since flood() removes the opacity.
    removeGlazes(svg);
    flood(shapesIn(svg), toHex(colour), seam);
}

void makeOutline(pugi::xml_node svg, Colour lineColour) {
    // The longer side sets the measure: a view box of 400 by 300 gives a line of 4 and a rim of
    // 7.2.
    const double line = std::max(viewBoxOf(svg).width, viewBoxOf(svg).height) / 100, rim = 1.8 * line;
    expandUses(svg);
    removeGlazes(svg);
    removeShading(svg);
    // Listed before the underlay exists, so that only the originals are outlined. The underlay in
    // turn is copied before that, while the shapes still have their first stroke widths.
    const std::vector<pugi::xml_node> shapes = shapesIn(svg);
    flood(shapesIn(underlay(svg)), toHex(lineColour), rim);
    for (const pugi::xml_node shape : shapes) outlineShape(shape, toHex(lineColour), line);
    // The rim reaches beyond the shapes and could be cut off at the old border.
    widenViewBox(svg, rim);
}
