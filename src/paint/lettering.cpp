#include "paint/lettering.h"

#include "paint/cairo_tools.h"
#include "paint/font.h"

namespace {

// Below the middle of the line's box, which makes a line of small and capital letters look centred.
constexpr double baselineDrop = 0.34;
// Far more than fits the stage. Pango's own numbers would overflow soon after.
constexpr std::size_t mostBytes = 1500;

struct Line {
    std::string text;
    std::vector<std::size_t> runs;  // the run that each byte comes from
};

std::vector<Line> linesOf(const Text& text) {
    std::vector<Line> lines(1);
    std::size_t room = mostBytes;
    for (std::size_t run = 0; run < text.runs.size(); ++run) {
        const std::string& bytes = text.runs[run].text;
        const std::size_t taken = std::min(bytes.size(), room);
        room -= taken;
        const Owned<gchar, g_free> valid{g_utf8_make_valid(bytes.data(), static_cast<gssize>(taken))};
        for (const char byte : std::string_view{valid.get()}) {
            if (byte == '\n') {
                lines.emplace_back();
            } else {
                lines.back().text += byte;
                lines.back().runs.push_back(run);
            }
        }
    }
    return lines;
}

// A line is shaped whole, so that a letter in another colour keeps its kerning.
void addLine(Lettering& lettering, const Line& line, double baseline) {
    GlyphLine shaped = shapeLine(line.text);
    lettering.width = std::max(lettering.width, shaped.width);
    for (GlyphLine::Glyph& glyph : shaped.glyphs) {
        const char* character = &line.text[glyph.offset];
        if (glyph.missing && lettering.missingGlyph.empty())
            lettering.missingGlyph.assign(character, g_utf8_find_next_char(character, nullptr) - character);
        for (Point& point : glyph.outline.points) point = point + Point{-shaped.width / 2, baseline};
        lettering.runs[line.runs[glyph.offset]].path += glyph.outline;
    }
}

}  // namespace

Lettering typeset(const Text& text) {
    const std::vector<Line> lines = linesOf(text);
    Lettering lettering{.height = lines.size() * Text::lineHeight};
    for (const Text::Run& run : text.runs) lettering.runs.push_back({.fill = run.colour});
    for (std::size_t index = 0; index < lines.size(); ++index)
        addLine(lettering, lines[index], (index + 0.5) * Text::lineHeight - lettering.height / 2 + baselineDrop);
    for (const Shape& run : lettering.runs) lettering.inked = lettering.inked.united(run.path.bounds());
    return lettering;
}
