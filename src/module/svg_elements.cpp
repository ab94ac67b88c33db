/*
 * Splits SVG text into a flat list of elements in one pass, without copying names or values. The
 * scanner eats `rest` from the front, appends each element as its start tag is read, and keeps the
 * indices of unclosed elements in `open`. Closing an element records where its descendants end,
 * which is how the flat list holds the tree. The first thing it does not know ends the scan with a
 * Flaw.
 */
#include "module/svg_elements.h"

#include <algorithm>

#include "module/flaw.h"

namespace {

constexpr const char* malformed = "it is not plain SVG: write only tags and comments, with no <? or <! declarations";
constexpr std::size_t mostAttributes = 64;

bool isSpace(char letter) {
    return letter == ' ' || letter == '\n' || letter == '\t' || letter == '\r';
}

bool isNameLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == ':' || letter == '_';
}

class Scanner {
public:
    explicit Scanner(std::string_view svg) : rest(svg) {}

    std::vector<SvgElement> scan() {
        do {
            // Bytes before the root could announce another encoding, or compression.
            if (open.empty()) takeWhile(isSpace);
            // Outside the root a tag or comment must follow at once; inside it, text before the
            // next tag is skipped.
            demand(!open.empty() || rest.starts_with('<'), malformed);
            takeThrough("<");
            readMarkup();
        } while (!open.empty() || elements.empty());
        takeWhile(isSpace);
        // The loop ends as soon as the root is closed, so only blanks may follow, not even a
        // comment.
        demand(rest.empty(), malformed);
        // A member is not moved on return unless told to; the scanner is spent after this.
        return std::move(elements);
    }

private:
    bool take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        const std::string_view taken{rest.begin(), std::ranges::find_if_not(rest, belongs)};
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Gives what stands before the end mark.
    std::string_view takeThrough(std::string_view endMark) {
        const std::string_view taken = rest.substr(0, rest.find(endMark));
        // Without an end mark this takes all that is left, and the demand below fails.
        rest.remove_prefix(taken.size());
        demand(take(endMark), malformed);
        return taken;
    }

    std::string_view takeName() {
        const std::string_view name = takeWhile(isNameLetter);
        demand(!name.empty(), malformed);
        takeWhile(isSpace);
        return name;
    }

    void readMarkup() {
        if (take("!--")) {
            // The first double hyphen must belong to the end of the comment, as XML requires.
            takeThrough("--");
            demand(take(">"), malformed);
        } else if (take("/")) {
            // The order counts: `open` must be known to hold something before its last index is
            // read.
            demand(!open.empty() && takeName() == elements[open.back()].name && take(">"), malformed);
            close();
        } else {
            // Declarations such as <? and <! end up here too, and fail for want of a name.
            readStartTag();
        }
    }

    void readStartTag() {
        const std::size_t before = rest.size();
        // This is the index that the element gets on the next line.
        open.push_back(elements.size());
        SvgElement& element = elements.emplace_back(SvgElement{.name = takeName()});
        element.attributes.reserve(4);
        while (!rest.starts_with('/') && !rest.starts_with('>')) {
            // Braces evaluate from left to right, so the name is read before its value. At the end
            // of the text takeName throws, which ends the loop.
            element.attributes.push_back({takeName(), takeValue()});
            demand(element.attributes.size() <= mostAttributes, "an element has too many attributes");
        }
        // Counts what stands between the angle brackets, without a closing slash: 8 for <g
        // id="a">.
        element.tagLength = before - rest.size();
        if (take("/")) close();
        demand(take(">"), malformed);
    }

    std::string_view takeValue() {
        demand(take("="), malformed);
        takeWhile(isSpace);
        const std::string_view quote = rest.starts_with('\'') ? "'" : "\"";
        demand(take(quote), malformed);
        const std::string_view value = takeThrough(quote);
        takeWhile(isSpace);
        return value;
    }

    void close() {
        // An element without children gets its own index plus one.
        elements[open.back()].end = elements.size();
        open.pop_back();
    }

    std::string_view rest;
    std::vector<SvgElement> elements;
    std::vector<std::size_t> open;
};

}  // namespace

std::vector<SvgElement> elementsOf(std::string_view svg) {
    return Scanner{svg}.scan();
}
