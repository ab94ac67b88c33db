/*
 * Writes a drawing with a single joint for each case and checks that the joint's SVG transform is
 * read as its resting pose.
 */
#include "art/cutout.h"

#include <gtest/gtest.h>

#include "scratch/scratch_folder.h"

TEST(Cutout, PosesAJointAsAnSvgViewerShowsIt) {
    // In SVG, a lone number moves along x only in translate, but counts for both axes in scale.
    const struct {
        std::string transform;
        Pose pose;
    } cases[] = {
        {"translate(3)", {.x = 3}},
        {"scale(0.5)", {.scaleX = 0.5, .scaleY = 0.5}},
        {"translate(3 -4) rotate(20) scale(.5 2)", {.x = 3, .y = -4, .scaleX = 0.5, .scaleY = 2, .turn = 20}},
    };
    const ScratchFolder cast;
    cast.write("props.svg", "<svg/>");
    for (const auto& [transform, pose] : cases) {
        cast.write("doll.svg", "<svg><g id='head' data-pivot='neck' transform='" + transform + "'/></svg>");
        EXPECT_TRUE(cutOut(cast.path, "doll").skeleton.rest.joints.at("head") == pose) << transform;
    }
}
