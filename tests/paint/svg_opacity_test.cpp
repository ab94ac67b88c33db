/*
 * Compares SVG text before and after withOpacityOnFills, which may rewrite opacity only where a
 * single fill is affected.
 */
#include "paint/svg_opacity.h"

#include <gtest/gtest.h>

TEST(SvgOpacity, MovesToTheFillOnlyWhereThatLooksTheSame) {
    // A case without a third string expects its text back unchanged. Two overlapping shapes at
    // half fill would cover 0.75 where they meet, not 0.5.
    const struct {
        std::string why, svg, becomes;
    } cases[] = {
        {"a plain shape", "<svg stroke-linecap='round'><g stroke='red'></g><rect opacity='.5'/></svg>",
         "<svg stroke-linecap='round'><g stroke='red'></g><rect fill-opacity='.5'/></svg>"},
        {"its own stroke", "<rect opacity='.5' stroke='red'/>"},
        {"an inherited stroke", "<g stroke='red'><g></g><g><rect opacity='.5'/></g></g>"},
        {"shapes that overlap", "<g opacity='.5'><rect/><rect/></g>"},
        {"a stroke from elsewhere", "<rect id='a' opacity='.5'/><use href='#a' stroke='red'/>"},
    };
    for (const auto& [why, svg, becomes] : cases)
        EXPECT_EQ(withOpacityOnFills(svg), becomes.empty() ? svg : becomes) << why;
}
