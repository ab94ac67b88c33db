/*
 * Hands small SVG documents to flawOfSvg, which answers with a description of what it refuses or
 * with an empty string. The refusals are matched by a fragment, so the wording round it may
 * change. The picture set is the counterweight: rules made too strict for real icons fail there.
 */
#include "module/svg_check.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Each level draws the one before it twice, so 14 levels need only 28 use elements but ask for
// 2^14 = 16384 paths. The text grows in a line while the work doubles.
std::string doublingUses(int levels) {
    std::string body = "<path id='u0' d='M0 0h1'/>";
    for (int level = 1; level <= levels; ++level) {
        const std::string use = "<use href='#u" + std::to_string(level - 1) + "'/>";
        body += "<g id='u" + std::to_string(level) + "'>" + use + use + "</g>";
    }
    return "<svg>" + body + "</svg>";
}

TEST(SvgCheck, RefusesWhatCouldHangOrReachOutside) {
    const struct {
        std::string svg, flaw;
    } cases[] = {
        {"<!DOCTYPE svg [<!ENTITY a 'b'>]><svg/>", "not plain"},
        {"<?xml version='1.0' encoding='UTF-7'?><svg/>", "not plain"},
        {"\x1f\x8b<svg/>", "not plain"},
        {"<svg><g></svg>", "not plain"},
        {"<svg><filter/></svg>", "<filter>"},
        {"<svg><x:image/></svg>", "<x:image>"},
        {"<svg><g filter='blur(9999)'/></svg>", "filter"},
        {"<svg><g style='filter:blur(9999)'/></svg>", "style"},
        {"<svg><use href='other.svg#a'/></svg>", "outside"},
        {"<svg><g fill='url(other.svg#a)'/></svg>", "url(#id)"},
        {"<svg><g id='a'><use href='#&#97;'/></g></svg>", "escape"},
        {"<svg><g id='a'><use href='#a'/></g></svg>", "itself"},
        {"<svg><mask id='a'><g mask='url(#a)'/></mask></svg>", "itself"},
        {doublingUses(14), "multiply"},
        {"<svg stroke-dasharray='.001'><circle r='500'/></svg>", "multiply"},
        {"<svg><path stroke-dasharray='1 1' d='M0 0H1e9'/></svg>", "multiply"},
    };
    for (const auto& [svg, flaw] : cases) EXPECT_THAT(flawOfSvg(svg), testing::HasSubstr(flaw)) << svg;
}

TEST(SvgCheck, AcceptsTheWholePictureSet) {
    const auto icons = nlohmann::json::parse(std::ifstream{PICTURE_SET}).at("icons");
    // With an empty set the loop would check nothing and the test would still pass. The comment
    // before the root holds a tag that must not be taken for an element.
    ASSERT_FALSE(icons.empty());
    for (const auto& [name, icon] : icons.items())
        EXPECT_EQ(flawOfSvg("<!-- <a> -->\n<svg>" + icon.at("body").get<std::string>() + "</svg>\n"), "") << name;
}

}  // namespace
