#pragma once

#include <string_view>
#include <vector>

// An element of an SVG document. Its views point into the document.
struct SvgElement {
    struct Attribute {
        std::string_view name, value;
    };

    std::string_view name;
    std::vector<Attribute> attributes;
    std::size_t tagLength = 0;  // in bytes
    std::size_t end = 0;        // the index after that of its last descendant
};

// The elements in document order. It reads only tags, text and comments, the part of XML that every parser reads
// alike, and throws a Flaw at all else: document types, entities, CDATA and processing instructions.
// Every picture passes through it whenever its module is loaded, so it copies and decodes nothing.
std::vector<SvgElement> elementsOf(std::string_view svg);
