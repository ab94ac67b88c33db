#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pupil/pupil.h"
#include "runtime/video_player.h"

// What was seen and heard on a walk.
struct Testimony {
    std::set<ClipClasses::Name> classes;  // of the clips that showed
    std::set<std::string> files;          // of the modules that showed, and the sounds and videos that played
    std::set<std::pair<ClipClasses::Name, std::string>> targets;  // that were clicked or dragged, with their class
    std::set<std::string> wrongs;

    void merge(Testimony other);
};

// Looks at the stage after every tick and every click.
class Witness final : public Pupil::Watcher {
public:
    explicit Witness(Driver& course) : course(course) {}

    void afterTick();
    void afterClick();
    // Names the place in the wrongs that follow.
    void nowIn(std::string newPlace) { place = std::move(newPlace); }
    void noteWrong(const std::string& what) { seen.wrongs.insert(place + ": " + what); }
    const Testimony& testimony() const { return seen; }

    void pageEntered(int) override { afterClick(); }
    void acted(Action::Kind, const std::string& name) override;
    void waited(int) override { afterTick(); }

private:
    struct RunningVideo {
        VideoStatus status;
        bool startedByItself = false;
        int clicksBefore = 0;
    };
    using RunningVideos = std::map<std::uint64_t, RunningVideo>;  // by the player's id

    void look();
    void noteClip(const Clip& clip);
    void noteVideo(const Instance& player, const RunningVideos& before);
    void noteSounds();
    void checkForCuts(const RunningVideos& before);
    void checkForOverlaps();

    Driver& course;
    Testimony seen;
    std::string place;
    int clicks = 0;
    RunningVideos running;
    std::vector<ClipClasses::Name> showing;
};
