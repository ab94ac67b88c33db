/*
 * Lays labelled strips of pictures out on sheets and writes these as numbered PNG files. Strips
 * are first gathered into rows by width, then rows are stacked on sheets by height, and only then
 * is anything painted. The rows hold pointers to the caller's strips, which must therefore outlive
 * the layout. Files are written in parallel, and leftovers are removed once all writes have
 * succeeded.
 */
#include "sheets.h"

#include <future>
#include <stdexcept>

#include "look/palette.h"
#include "paint/measure.h"
#include "paint/png.h"

namespace {

namespace fs = std::filesystem;

constexpr int labelHeight = 28, rule = 2;
constexpr std::uint32_t ground = palette::ink >> 8;

struct Row {
    std::vector<const Strip*> strips;
    int width = 0, height = 0;
};

// Needs at least one picture, and takes the first one's width for all.
int widthOf(const Strip& strip) {
    return strip.pictures.front().width * static_cast<int>(strip.pictures.size());
}

std::vector<Row> rowsOf(const std::vector<std::vector<Strip>>& sections) {
    std::vector<Row> rows;
    for (const std::vector<Strip>& section : sections)
        for (const Strip& strip : section) {
            // The test for a section's first strip comes first, so rows.back() is never asked of
            // an empty list. A strip of 640 still joins a row of 1280, as 1920 is not above the
            // sheet's width.
            if (&strip == &section.front() || rows.back().width + widthOf(strip) > sheetWidth) rows.emplace_back();
            Row& row = rows.back();
            row.strips.push_back(&strip);
            row.width += widthOf(strip);
            row.height = std::max(row.height, labelHeight + strip.pictures.front().height);
        }
    return rows;
}

Image labelOf(const Strip& strip, Painter& painter) {
    Image label{widthOf(strip), labelHeight};
    const Box area{0, 0, 1.0 * label.width, labelHeight};
    Text text{.runs = {{strip.label, palette::white}}, .size = 20};
    text.bounds = measure(text);
    // The text must stay the last child, as its pose is set through back().
    Symbol layout{.children = {place(Shape{.path = Path::rectangle(area), .fill = palette::ink}), place(text)}};
    layout.children.back().motion.pose = {.x = 6 + text.bounds.width / 2, .y = area.centre().y};
    painter.forget();
    painter.paint(marksOf(layout, 1), label.canvas(), {}, area);
    return label;
}

void pasteRow(const Row& row, int y, Image& sheet, Painter& painter) {
    int x = 0;
    for (const Strip* strip : row.strips) {
        sheet.paste(labelOf(*strip, painter), x, y);
        for (const Image& picture : strip->pictures) {
            sheet.paste(picture, x, y + labelHeight);
            // Centred on the seam and pasted after both neighbours, so neither covers it: at x =
            // 320 it fills columns 319 and 320.
            if (x > 0) sheet.paste({rule, picture.height, ground}, x - rule / 2, y + labelHeight);
            x += picture.width;
        }
    }
}

std::vector<Image> sheetsOf(const std::vector<Row>& rows) {
    Painter painter;
    std::vector<Image> sheets;
    for (auto row = rows.begin(); row != rows.end();) {
        Image& sheet = sheets.emplace_back(sheetWidth, sheetHeight, ground);
        int y = 0;
        // Rows of 600 go two to a sheet, since a third would end at 1800, beyond 1500. The row
        // that does not fit opens the next sheet.
        for (; row != rows.end() && y + row->height <= sheetHeight; y += row++->height)
            pasteRow(*row, y, sheet, painter);
        sheet.height = y;
    }
    return sheets;
}

// For out/a.png and 2 this gives out/a-2.png.
fs::path numbered(const fs::path& file, std::size_t number) {
    return file.parent_path() / (file.stem().string() + "-" + std::to_string(number) + ".png");
}

}  // namespace

std::vector<fs::path> writeSheets(const std::vector<std::vector<Strip>>& sections, const fs::path& file) {
    std::vector<Image> sheets = sheetsOf(rowsOf(sections));
    std::vector<fs::path> names;
    // Declared after the sheets and so destroyed before them: a future from std::async waits for
    // its thread, so even on a throw no write outlasts the sheets.
    std::vector<std::future<bool>> written;
    for (Image& sheet : sheets) {
        names.push_back(numbered(file, names.size() + 1));
        written.push_back(std::async(std::launch::async, writePng, sheet.canvas(), names.back()));
    }
    for (std::size_t index = 0; index < names.size(); ++index)
        if (!written[index].get()) throw std::runtime_error("cannot write " + names[index].string());
    // Stops at the first number that has no file: after three sheets, 4 and 5 go, but a 7 without
    // a 6 stays.
    for (std::size_t stale = names.size() + 1; fs::remove(numbered(file, stale));) ++stale;
    return names;
}
