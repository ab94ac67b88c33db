#pragma once

#include <map>
#include <string>
#include <vector>

// What the code of a clip class asks of its layout. Each family fills it in from its member table, and the course
// builder lays the clip out by it, so that no frame number or instance name is written twice.
struct Outline {
    enum class Arrangement {
        Board,         // scenery, videos, cards and further clips, in any mix
        Loader,        // the same, under the module that it loads
        WritingPages,  // tabs over one page at a time
        DragGame,
        DrawingPad,
    };

    // Something that the child clicks or drags.
    struct Target {
        enum class Role {
            Card,   // its look comes from the lesson file
            Start,  // the big play button
            Again,  // the round arrow
        };

        // The `first` of one that is placed and that no code touches.
        static constexpr int neverWired = 0;

        std::string name;
        Role role = Role::Card;
        bool plainClip = false;  // a clip in place of a button
        // Which of the clip's cards it shows, from 0. Targets that lie on different frames may share a card.
        int card = 0;
        // The frames on which it is live; a `last` of 0 means to the end.
        int first = 1, last = 0;
        std::vector<std::string> plays;  // the children that its click plays, in order
        std::string sound;               // the file that its click speaks
        int replaysFrom = 0;             // the frame from which its click plays an animation of the clip itself
        bool hidesItself = false;
        std::string dropsOn;  // a drag item's place

        bool wired() const { return first != neverWired; }
        bool liveOn(int frame) const { return wired() && frame >= first && (last == 0 || frame <= last); }
    };

    // A named child that is no target.
    struct Child {
        std::string name;
        std::string className;  // where the code settles it
    };

    Arrangement arrangement = Arrangement::Board;
    // The clip has at least so many frames. One that its code does not stop on the last of them starts over.
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Target> targets;
    // Those that targets play or drop on need only be listed where they have a class.
    std::vector<Child> children;

    int videoPlayers = 0;
    // The frame that brings in each VideoPlayer, as far as the code settles it; 0, or no entry, leaves it to layout.
    std::vector<int> videoFrames;
    // Where layout is free, the frames on which videos are meant to begin.
    std::vector<int> segmentFrames;

    std::string loads;  // a loader's module
    // The class of the clip on each page of WritingPages; page k lies on frame k + 1.
    std::vector<std::string> pages;
};
