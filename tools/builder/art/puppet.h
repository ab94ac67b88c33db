#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "module/layout.h"

// One of the cast. Its origin is the ground between its feet, and it faces right.
//
// A figure is the group that jointed() gives. The other functions add keys to its joints, and are called in the order
// of time; times are frames. A pose is a name from the cast's poses, or several joined by "+", of which the later ones
// overrule the earlier ("sit+wave"). An unknown pose, spot or slot throws a ContentError.
class Puppet {
public:
    // `cast` is the folder of the drawings and their poses.
    Puppet(const std::filesystem::path& cast, const std::string& name);
    ~Puppet();

    // When standing.
    double height() const;
    std::string restPose() const;

    // The puppet as one picture, for where it never moves.
    Placement still(const std::string& pose) const;
    Placement jointed(const std::string& pose) const;

    // Eases from whatever pose the figure has at `from`.
    void takePose(Placement& figure, const std::string& pose, double from, double to) const;
    // Steps on the spot from `from`, and is back in the pose that it had by `to`. Arms that the pose has moved stay.
    // A pose taken before `to` ends the walk.
    void walk(Placement& figure, double from, double to) const;
    // The mouth moves between these frames only, and is then as the pose has it.
    void speak(Placement& figure, double from, double to) const;
    // Blinks now and then up to this frame, whenever the eyes are open. Called once, after all else.
    void blink(Placement& figure, double until) const;

    // Puts `prop` in a slot ("right", "left" or "both" hands; "head", "neck" or "back") from `frame` on, in place of
    // what was there; an empty group empties the slot. The prop's origin goes to the grip, and in a hand it stays
    // upright as the arm moves.
    void hold(Placement& figure, const std::string& slot, Placement prop, double frame) const;
    // Where a part of the body ("nose", "knee", …) lies at `frame`, in the figure's coordinates.
    Box spot(const Placement& figure, const std::string& part, double frame) const;

private:
    struct Rig;
    std::unique_ptr<const Rig> rig;
};
