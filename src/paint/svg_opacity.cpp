/*
 * Rewrites SVG text in one pass without building a tree. Each step cuts at the next '>', takes the
 * text from the last '<' before it as a tag, and copies what lies between tags unchanged. A stack
 * with one entry for each open element hands doubt down to its descendants, so a shape is changed
 * only if neither it nor an ancestor is in doubt.
 */
#include "paint/svg_opacity.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return text.find(part) != text.npos; });
}

bool isShape(std::string_view tag) {
    return std::ranges::any_of(std::array{"<path ", "<rect ", "<circle ", "<ellipse ", "<polygon "},
                               [&](const char* start) { return tag.starts_with(start); });
}

// Searches the whole tag, values included, so a chance match merely leaves the opacity as it was.
bool mayDoMoreThanFill(std::string_view tag) {
    return holdsAny(tag, {"stroke=", "stroke ", "fill-opacity", "style", "marker", "filter"});
}

}  // namespace

std::string withOpacityOnFills(std::string_view svg) {
    // These give a shape properties that neither it nor its ancestors show.
    if (holdsAny(svg, {"<use", "<style"})) return std::string{svg};
    std::string result;
    // The first entry stands for the outside of the root and is never popped, so back() always has
    // something to read.
    std::vector<bool> inDoubt{false};  // for each element that is open
    for (std::size_t end = 0; (end = svg.find('>')) != svg.npos; svg.remove_prefix(end + 1)) {
        const std::size_t start = std::min(svg.substr(0, end).rfind('<'), end);
        std::string tag{svg.substr(start, end + 1 - start)};
        const bool doubted = inDoubt.back() || mayDoMoreThanFill(tag);
        // The space in the search keeps stroke-opacity from matching. On a plain path,
        // opacity="0.5" becomes fill-opacity="0.5".
        if (const std::size_t at = tag.find(" opacity="); at != tag.npos && !doubted && isShape(tag))
            tag.insert(at + 1, "fill-");
        if (tag.starts_with("</") && inDoubt.size() > 1)
            inDoubt.pop_back();
        else if (!tag.ends_with("/>") && !tag.starts_with("<!"))
            inDoubt.push_back(doubted);
        result.append(svg.substr(0, start)).append(tag);
    }
    return result.append(svg);
}
