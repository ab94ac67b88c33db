/*
 * Tests jointed figures by what they would show at a given frame. A test makes a figure with
 * jointed(), lets calls such as takePose(), walk() or hold() write motion into it, and then
 * samples it. shownAt() flattens the tree of placements into pictures with their matrices,
 * picturesAt() keeps just the pictures for comparing frames or figures, and spot() tells where a
 * named part lies.
 */
#include "art/puppet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/entry.h"

namespace {

const std::filesystem::path cast = ART_FOLDER "/cast";

struct Shown {
    const Picture* picture = nullptr;
    Matrix matrix;
};

// Multiplies the matrices from the root down, so each result leads from a picture's own
// coordinates to those of the outermost parent. A group with an alpha of zero hides all that lies
// below it, while a faint one still counts as shown.
std::vector<Shown> shownAt(const Placement& placement, double frame, const Matrix& parent = {}) {
    const Pose pose = placement.motion.at(frame);
    if (pose.alpha == 0) return {};
    if (!placement.group()) return {{placement.as<Picture>(), parent * pose.matrix()}};
    std::vector<Shown> shown;
    for (const Placement& child : placement.group()->children)
        std::ranges::copy(shownAt(child, frame, parent * pose.matrix()), std::back_inserter(shown));
    return shown;
}

// Two results are equal only if they hold the same picture objects in the same order. A joint that
// merely moves makes no difference here.
std::vector<const Picture*> picturesAt(const Placement& figure, double frame) {
    std::vector<const Picture*> pictures;
    for (const Shown& shown : shownAt(figure, frame)) pictures.push_back(shown.picture);
    return pictures;
}

double distance(const Box& one, const Box& other) {
    const Point way = one.centre() - other.centre();
    return std::hypot(way.x, way.y);
}

}  // namespace

TEST(Puppet, CanTakeEveryPoseWrittenForIt) {
    const struct {
        std::string name, section;
    } cases[] = {{"pelka", "person"}, {"dunmo", "person"}, {"teacher", "person"}, {"tiko", "tiko"}};
    for (const auto& [name, section] : cases) {
        const Puppet puppet{cast, name};
        const Entry poses = Entry::load(cast / "poses.yaml")[section];
        for (const Entry& pose : poses.values()) EXPECT_NO_THROW(puppet.still(pose.key())) << name << " " << pose.key();
        // The first half is a known pose, so it is the unknown second half that has to be refused.
        EXPECT_THROW(puppet.still("stand+juggle"), ContentError);
    }
}

TEST(Puppet, HandsTouchThePartNamed) {
    const struct {
        std::string pose, with, part;
    } cases[] = {
        {"touch-nose", "fingertip-right", "nose"},
        {"sit+touch-nose+look-left", "fingertip-right", "nose"},
        {"touch-mouth", "fingertip-right", "mouth"},
        {"touch-ears", "fingertip-left", "ear-left"},
        {"touch-shoulders", "fingertip-right", "shoulder-right"},
        {"touch-head", "fingertip-left", "head"},
        {"touch-knees", "hand-left", "knee-left"},
        {"touch-toes", "fingertip-right", "toes-right"},
    };
    for (const char* name : {"pelka", "dunmo", "teacher"}) {
        const Puppet puppet{cast, name};
        for (const auto& [pose, with, part] : cases) {
            Placement figure = puppet.jointed("stand");
            puppet.takePose(figure, pose, 1, 5);
            // The negative inset widens the part's box a little, so the centre of the fingertip or
            // hand may lie just outside the drawn part. Frame 5 is where the change of pose ends.
            EXPECT_TRUE(puppet.spot(figure, part, 5).inset(-4).contains(puppet.spot(figure, with, 5).centre()))
                << name << " " << pose;
        }
    }
}

TEST(Puppet, MouthMovesOnlyWhileSpeakingAndThroughAChangeOfPose) {
    const Puppet pelka{cast, "pelka"};
    Placement figure = pelka.jointed("stand"), silent = figure;
    pelka.speak(figure, 10, 20);
    // Both figures change their pose alike, so a difference between their pictures can only come
    // from the speaking.
    for (Placement* each : {&figure, &silent}) pelka.takePose(*each, "sad", 11, 14);
    // Speech covers frames 10 to 20 without the last: the mouth is open at 10 and shut at 20. It
    // is also shut at 11.6, so it is not just held open. Frames 16.2 and 19.5 show that it goes on
    // moving after the change of pose from 11 to 14.
    const struct {
        double frame;
        bool open;
    } cases[] = {{9.9, false}, {10, true}, {11.6, false}, {16.2, true}, {19.5, true}, {20, false}, {22.2, false}};
    for (const auto& [frame, open] : cases)
        EXPECT_EQ(picturesAt(figure, frame) != picturesAt(silent, frame), open) << frame;
}

TEST(Puppet, BlinksOnlyWithOpenEyes) {
    const Puppet dunmo{cast, "dunmo"};
    for (const auto& [pose, blinks] : {std::pair{"stand", true}, {"happy", false}}) {
        Placement figure = dunmo.jointed(pose);
        dunmo.blink(figure, 60);
        bool changed = false;
        // One frame with other pictures than frame 1 is enough to count as a blink.
        for (int frame = 2; frame <= 60; ++frame) changed |= picturesAt(figure, frame) != picturesAt(figure, 1);
        EXPECT_EQ(changed, blinks) << pose;
    }
}

TEST(Puppet, AWalkSwapsTheFeetKeepsARaisedHandAndEndsInThePose) {
    const Puppet dunmo{cast, "dunmo"};
    Placement figure = dunmo.jointed("wave");
    dunmo.walk(figure, 0, 24);
    const auto rightFootLeads = [&](double frame) {
        return dunmo.spot(figure, "foot-right", frame).x > dunmo.spot(figure, "foot-left", frame).x;
    };
    // The walk takes 24 frames, so these samples lie at a tenth and at three tenths of it, with
    // the other foot in front each time.
    EXPECT_TRUE(rightFootLeads(2.4));
    EXPECT_FALSE(rightFootLeads(7.2));
    // As y grows downwards, the smaller y is the higher place: the hand stays above the shoulder.
    EXPECT_LT(dunmo.spot(figure, "hand", 7.2).y, dunmo.spot(figure, "shoulder-right", 7.2).y);
    // The same pictures do not prove the same pose, so the places of some parts are compared as
    // well.
    EXPECT_EQ(picturesAt(figure, 24), picturesAt(figure, 0));
    for (const char* part : {"foot-left", "hand-left", "nose"})
        EXPECT_LT(distance(dunmo.spot(figure, part, 24), dunmo.spot(figure, part, 0)), 0.01) << part;
}

TEST(Puppet, WhatIsHeldStaysUprightInTheHandAndOustsThePosesProp) {
    const Puppet pelka{cast, "pelka"};
    const Placement cup = place(Picture{.name = "cup"});
    Placement figure = pelka.jointed("draw");
    // This count includes the prop that the pose brings along. If it stays the same with the cup
    // in hand, the cup has taken the prop's place.
    const std::size_t withCrayon = shownAt(figure, 1).size();
    pelka.hold(figure, "right", cup, 2);
    pelka.takePose(figure, "paint+hold-up", 4, 8);
    // An empty group clears the hand and does not bring a prop back, hence one picture fewer at
    // frame 10.
    pelka.hold(figure, "right", grouped({}), 10);
    // The cup is taken up at 2, the arm is on its way at 5, and the new pose is reached at 8.
    for (const double frame : {2.0, 5.0, 8.0}) {
        const std::vector<Shown> shown = shownAt(figure, frame);
        const auto held = std::ranges::find(shown, cup.as<Picture>(), &Shown::picture);
        ASSERT_NE(held, shown.end()) << frame;
        // The turns of the arm have to cancel out: a cup left turned by 20 degrees would give
        // about 0.94 here.
        EXPECT_NEAR(held->matrix.xx, 1, 1e-6) << frame;
        EXPECT_TRUE(pelka.spot(figure, "hand", frame).contains(held->matrix(Point{}))) << frame;
        EXPECT_EQ(shown.size(), withCrayon) << frame;
    }
    EXPECT_EQ(shownAt(figure, 10).size(), withCrayon - 1);
}
