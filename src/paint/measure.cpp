/*
 * Measures texts and SVG pictures afresh on each call, and turns lettering from sizes into layout
 * units by the text's own size.
 */
#include "paint/measure.h"

#include "paint/lettering.h"
#include "paint/svg_document.h"

Box measure(const Text& text) {
    const Lettering lettering = typeset(text);
    return Box::around({}, lettering.width * text.size, lettering.height * text.size);
}

std::string missingGlyph(const Text& text) {
    return typeset(text).missingGlyph;
}

std::optional<Box> drawnBounds(const std::string& svg) {
    return SvgDocument{svg}.drawnBounds();
}
