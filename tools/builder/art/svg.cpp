/*
 * Turns SVG text into a pugixml tree, edits that tree and writes it out again, and makes checked
 * and measured pictures from finished documents. The nodes handed round are light handles into the
 * caller's document, so edits happen in place and the document must outlive them. svgDocument()
 * and bodyOf() are a pair that relies on one fixed wrapper.
 */
#include "art/svg.h"

#include <sstream>

#include "base/entry.h"
#include "base/words.h"
#include "module/svg_check.h"
#include "paint/measure.h"

namespace {

constexpr std::string_view endOfDocument = "</svg>";

// Depth first, each element before those inside it; text and comments are passed over.
void collectElements(pugi::xml_node parent, std::vector<pugi::xml_node>& elements) {
    for (const pugi::xml_node child : parent) {
        if (child.type() != pugi::node_element) continue;
        elements.push_back(child);
        collectElements(child, elements);
    }
}

void expandUse(pugi::xml_node use, pugi::xml_node root) {
    const std::string reference = use.attribute("href").as_string("#");
    const pugi::xml_node used = elementWithId(root, reference.substr(1));
    if (!used) throw ContentError("nothing has the id " + quoted(reference));
    // The element itself becomes the group, so it keeps its place and its other attributes, such
    // as a transform. The copy loses its id, so that elementWithId() goes on finding the original.
    use.set_name("g");
    use.remove_attribute("href");
    use.append_copy(used).remove_attribute("id");
}

}  // namespace

pugi::xml_document parseSvg(const std::string& text, const std::string& source) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str()) || !document.child("svg")) throw ContentError(source + " is not SVG");
    // The list is complete before the first title goes, since removing a node in the middle of a
    // walk would break the walk.
    for (const pugi::xml_node element : elementsIn(document))
        if (element.name() == std::string_view("title")) element.parent().remove_child(element);
    return document;
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

std::vector<pugi::xml_node> elementsIn(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    collectElements(root, elements);
    return elements;
}

pugi::xml_node elementWithId(pugi::xml_node root, const std::string& id) {
    return root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)) = value.c_str();
}

// The search starts afresh after each replacement, as a copy may bring in further references.
void expandUses(pugi::xml_node root) {
    const auto isUse = [](pugi::xml_node node) { return node.name() == std::string_view("use"); };
    while (const pugi::xml_node use = root.find_node(isUse)) expandUse(use, root);
}

Box viewBoxOf(pugi::xml_node svg) {
    Box box;
    std::istringstream{svg.attribute("viewBox").value()} >> box.x >> box.y >> box.width >> box.height;
    return box;
}

std::string svgDocument(const Box& viewBox, const std::string& body) {
    std::ostringstream document;
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << viewBox.x << ' ' << viewBox.y << ' '
             << viewBox.width << ' ' << viewBox.height << R"(">)" << body << endOfDocument;
    return std::move(document).str();
}

std::string bodyOf(const std::string& document) {
    // The opening tag holds only numbers and fixed text, so the first '>' is its end. The body is
    // what remains once the tag and the six characters of endOfDocument are cut off.
    const std::size_t start = document.find('>') + 1;
    return document.substr(start, document.size() - endOfDocument.size() - start);
}

std::shared_ptr<const Picture> measuredPicture(std::string name, std::string document) {
    // An empty flaw means that the document passed. Both checks come before the moves below, as
    // their messages need the name.
    if (const std::string flaw = flawOfSvg(document); !flaw.empty())
        throw ContentError("the picture " + quoted(name) + " cannot be used: " + flaw);
    const std::optional<Box> bounds = drawnBounds(document);
    if (!bounds) throw ContentError("the picture " + quoted(name) + " draws nothing");
    return std::make_shared<const Picture>(Picture{std::move(name), std::move(document), *bounds});
}
