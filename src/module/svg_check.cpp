/*
 * Decides whether an SVG document may be used, by its vocabulary and by the work of drawing it.
 * The text is split into a flat list of elements, each is checked against the lists of names, and
 * only then is the tree walked from the root, with references followed as a renderer would. Each
 * visit is paid for from one shared budget, so a small document cannot unfold into a huge drawing.
 * A broken rule throws a Flaw, which becomes the returned text; an empty text means that none was
 * found.
 */
#include "module/svg_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "module/flaw.h"
#include "module/path.h"
#include "module/svg_elements.h"

namespace {

constexpr std::size_t largestDocument = 1 << 20;
constexpr int deepestNesting = 32;
// Stands for a solid line, whose outline costs nothing extra.
constexpr double unbroken = std::numeric_limits<double>::infinity();

// Work is counted in bytes of markup, as if every reference were written out.
constexpr double workPerElement = 64, workPerDash = 16, workAllowedPerByte = 64, mostWork = 4 << 20;

constexpr std::string_view allowedElements[] = {
    "path", "stop", "g",    "circle", "ellipse",  "rect",    "linearGradient", "radialGradient", "use", "clipPath",
    "defs", "svg",  "mask", "line",   "polyline", "polygon", "symbol",         "title",          "desc"};
constexpr std::string_view refusedAttributes[] = {"style", "filter", "vector-effect", "pathLength"};
constexpr std::string_view lengthAttributes[] = {"r", "rx", "ry", "width", "height", "x1", "y1", "x2", "y2"};

bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != std::end(names);
}

// The size of a number without a unit.
double magnitudeOf(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text: "12px" stops at the p and is refused, while "-3"
    // gives 3.
    demand(error == std::errc{} && end == text.data() + text.size(), "a dashed shape has a length with a unit");
    return std::abs(number);
}

// The mean length of a pattern's dashes and gaps.
double meanDashOf(std::string_view pattern) {
    if (pattern == "none") return unbroken;
    double sum = 0, count = 0;
    // For "4, 2" the sum is 6 and the count 2, which gives 3. After the last number `end` is npos,
    // so the next search ends the loop.
    for (std::size_t at = 0, end = 0; (at = pattern.find_first_not_of(", ", end)) != pattern.npos; ++count) {
        end = pattern.find_first_of(", ", at);
        sum += magnitudeOf(pattern.substr(at, end - at));
    }
    // An empty pattern fails here, before the division by a count of zero. So do inf and nan,
    // which from_chars reads as numbers.
    demand(sum > 0 && std::isfinite(sum), "a dash pattern has no length");
    return sum / count;
}

double lengthOfPath(std::string_view data) {
    const auto path = Path::parse(data);
    demand(path.has_value(), "a dashed path is malformed");
    return path->length();
}

// At least the length of the element's own outline.
double outlineLengthOf(const SvgElement& element) {
    double length = 0;
    for (const auto& [name, value] : element.attributes) {
        if (name == "d") length += lengthOfPath(value);
        if (name == "points") length += lengthOfPath(std::string("M").append(value).append("Z"));
        // Seven is just above two pi: a radius of 10 counts as 70, and the circle measures 62.8.
        if (isAmong(name, lengthAttributes)) length += 7 * magnitudeOf(value);
    }
    return length;
}

// The id that an attribute refers to, or nothing.
std::string_view referenceIn(const SvgElement::Attribute& attribute) {
    const auto [name, value] = attribute;
    if (name.ends_with("href")) {
        demand(value.starts_with('#'), "it refers to something outside itself");
        return value.substr(1);
    }
    // Matches both transform and gradientTransform, whose brackets hold numbers and no reference.
    if (name.ends_with("ransform") || name.starts_with("data-") || value.find('(') == value.npos) return {};
    // With a second bracket the value may also hold a url, so it goes on to the strict test.
    if (value.starts_with("rgb") && value.find('(') == value.rfind('(')) return {};
    demand(value.starts_with("url(#") && value.ends_with(')') && value.find_first_of(" \t\r\n)") == value.size() - 1,
           "a reference is not of the form url(#id)");
    // Cuts off "url(#" and ")": of the 7 characters in "url(#a)" one is left.
    return value.substr(5, value.size() - 6);
}

void checkVocabulary(const SvgElement& element) {
    if (!isAmong(element.name, allowedElements)) throw Flaw("<" + std::string(element.name) + "> is not allowed");
    for (const auto& [name, value] : element.attributes) {
        const bool foreign =
            name.find(':') != name.npos && name != "xlink:href" && name != "xml:space" && !name.starts_with("xmlns:");
        if (foreign || isAmong(name, refusedAttributes))
            throw Flaw("the attribute " + std::string(name) + " is not allowed");
        // Escapes could hide a reference.
        demand(value.find('&') == value.npos && value.find('\\') == value.npos, "an attribute holds an escape");
        // XML parsers turn these into spaces, so the renderer would know the element by another id
        // than the one indexed here.
        demand(name != "id" || value.find_first_of("\t\r\n") == value.npos, "an id holds a line break or a tab");
    }
}

// Goes through the document as drawing it would, until the work allowed is spent.
class Rehearsal {
public:
    // The views in both containers point into `svg`, which must outlive this object. The budget
    // grows by 64 a byte and stops growing at 65,536 bytes.
    explicit Rehearsal(std::string_view svg)
        : elements(elementsOf(svg)), workLeft(std::min(workAllowedPerByte * svg.size(), mostWork)) {
        for (std::size_t index = 0; index < elements.size(); ++index) {
            checkVocabulary(elements[index]);
            for (const auto& [name, value] : elements[index].attributes)
                if (name == "id") indicesById.emplace(value, index);
        }
    }

    // The dash is passed by value: children and referenced elements inherit it, siblings do not.
    void visit(std::size_t index, int depth, double dash) {
        // A circle of references has no other end than this limit, since each step along it adds
        // one to the depth.
        demand(depth <= deepestNesting, "it nests too deeply, or refers to itself");
        const SvgElement& element = elements[index];
        for (const auto& [name, value] : element.attributes)
            if (name == "stroke-dasharray") dash = meanDashOf(value);
        workLeft -= workPerElement + element.tagLength;
        // A radius of 10 with a mean dash of 2 gives 70 / 2 = 35 dashes, or 560 units of work.
        if (dash != unbroken) workLeft -= workPerDash * outlineLengthOf(element) / dash;
        demand(workLeft >= 0, "its references or dashes multiply the work of drawing it");

        for (const auto& attribute : element.attributes) follow(referenceIn(attribute), depth + 1, dash);
        // `end` leads from a child to its next sibling, past all that the child holds.
        for (std::size_t child = index + 1; child < element.end; child = elements[child].end)
            visit(child, depth + 1, dash);
    }

private:
    void follow(std::string_view id, int depth, double dash) {
        if (id.empty()) return;
        // Where several elements share an id, each is paid for, whichever one a renderer would
        // pick. An unknown id costs nothing.
        for (auto [target, end] = indicesById.equal_range(id); target != end; ++target)
            visit(target->second, depth, dash);
    }

    std::vector<SvgElement> elements;
    std::multimap<std::string_view, std::size_t> indicesById;
    double workLeft;
};

}  // namespace

std::string flawOfSvg(std::string_view svg) {
    try {
        demand(svg.size() <= largestDocument, "it is too large");
        // The scan yields at least one element or throws, so there is a root at index 0.
        Rehearsal{svg}.visit(0, 0, unbroken);
        return {};
    } catch (const Flaw& flaw) {
        return flaw.what();
    }
}
