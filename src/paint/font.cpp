#include "paint/font.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>
#include <span>

#include "paint/cairo_tools.h"
#include "paint/measure.h"

namespace {

// Glyphs are shaped at one size, so large that rounding to pixels does not show.
constexpr double pixelsPerSize = 1024;

std::mutex fontMutex;
// It is never freed: other threads may still be measuring when the program ends.
PangoLayout* fontLayout = nullptr;

OwnedObject<PangoContext> unhintedContext() {
    const OwnedObject<PangoFontMap> fonts{pango_cairo_font_map_new()};
    OwnedObject<PangoContext> context{pango_font_map_create_context(fonts.get())};
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

PangoLayout* newLayout() {
    PangoLayout* layout = pango_layout_new(unhintedContext().get());
    const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    pango_attr_list_insert(attributes.get(), pango_attr_family_new("Andika"));
    pango_attr_list_insert(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_attr_list_insert(attributes.get(), pango_attr_size_new_absolute(pango_units_from_double(pixelsPerSize)));
    // The font would join the f and the i of "fish", which a child has to see as two letters.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0, clig=0"));
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_single_paragraph_mode(layout, true);
    return layout;
}

Path pathInSizes(const cairo_path_t& source) {
    Path path;
    for (int at = 0; at < source.num_data; at += source.data[at].header.length) {
        switch (source.data[at].header.type) {
            case CAIRO_PATH_MOVE_TO: path.verbs.push_back(Path::Verb::Move); break;
            case CAIRO_PATH_LINE_TO: path.verbs.push_back(Path::Verb::Line); break;
            case CAIRO_PATH_CURVE_TO: path.verbs.push_back(Path::Verb::Curve); break;
            case CAIRO_PATH_CLOSE_PATH: path.verbs.push_back(Path::Verb::Close); break;
        }
        for (const cairo_path_data_t& data : std::span(source.data + at, source.data[at].header.length).subspan(1))
            path.points.push_back(Point{data.point.x, data.point.y} * (1 / pixelsPerSize));
    }
    return path;
}

Path outlineOf(cairo_t* cairo, PangoFont* font, const PangoGlyphInfo& glyph, double left) {
    // Cairo leaves out a glyph that lies far from its surface, so each is traced at the origin and moved afterwards.
    const cairo_glyph_t placed{glyph.glyph, pango_units_to_double(glyph.geometry.x_offset),
                               pango_units_to_double(glyph.geometry.y_offset)};
    cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    cairo_new_path(cairo);
    cairo_glyph_path(cairo, &placed, 1);
    Path outline = pathInSizes(*Owned<cairo_path_t, cairo_path_destroy>{cairo_copy_path(cairo)});
    for (Point& point : outline.points) point.x += left;
    return outline;
}

void addRun(GlyphLine& line, cairo_t* cairo, const PangoGlyphItem& run) {
    for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[index];
        if (info.glyph == PANGO_GLYPH_EMPTY) continue;
        GlyphLine::Glyph& glyph = line.glyphs.emplace_back();
        glyph.offset = run.item->offset + run.glyphs->log_clusters[index];
        glyph.missing = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
        if (glyph.missing) continue;
        glyph.outline = outlineOf(cairo, run.item->analysis.font, info, line.width);
        line.width += pango_units_to_double(info.geometry.width) / pixelsPerSize;
    }
}

}  // namespace

// Fontconfig keeps offsets in place of pointers, so LeakSanitizer takes all that it holds for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Pango matches fonts on threads of its own, under GLib's locks, which ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libpangoft2-1.0.so\nrace:libfontconfig.so";
}

void useFont(const std::filesystem::path& file) {
    const std::scoped_lock lock{fontMutex};
    if (fontLayout) return;
    // A configuration without folders makes fontconfig scan nothing and write no cache.
    const Owned<FcConfig, FcConfigDestroy> config{FcConfigCreate()};
    std::error_code unreadable;
    const bool found = std::filesystem::is_regular_file(file, unreadable) &&
                       FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    FcConfigSetCurrent(config.get());
    if (found) fontLayout = newLayout();
}

GlyphLine shapeLine(std::string_view text) {
    const std::scoped_lock lock{fontMutex};
    if (!fontLayout || text.empty()) return {};
    pango_layout_set_text(fontLayout, text.data(), static_cast<int>(text.size()));
    const Context context{cairo_create(clearSurface(1, 1).get())};
    GlyphLine line;
    for (const GSList* run = pango_layout_get_line_readonly(fontLayout, 0)->runs; run; run = run->next)
        addRun(line, context.get(), *static_cast<const PangoGlyphItem*>(run->data));
    return line;
}
