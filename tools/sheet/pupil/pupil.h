#pragma once

#include <map>
#include <set>

#include "driver/driver.h"
#include "pupil/action.h"
#include "pupil/patience.h"

// Plays what is on the stage by pointer, as a thorough child would: waits for all that moves or speaks, and does
// everything that a page offers, once.
class Pupil {
public:
    // Is told how it goes. It may look at the stage, and must leave it as it is.
    class Watcher {
    public:
        virtual ~Watcher() = default;

        // The title slide is page 0, and so is all of a module that is no lesson.
        virtual void pageEntered(int /*page*/) {}
        virtual void acted(Action::Kind, const std::string& /*name*/) {}
        // `ticks` have passed since the page was entered, or since the last action.
        virtual void waited(int /*ticks*/) {}
        virtual void cameToRest() {}
        virtual void pageDone() {}
    };

    Pupil(Driver& course, Watcher& watcher) : course(course), watcher(watcher) {}

    // From the page that is showing to the last one. A lesson may be the root, or have been loaded by it.
    void playThrough();

    // What stood in the way: a live target that no press reaches, a page that never comes to rest.
    const std::vector<std::string>& complaints() const { return complained; }

private:
    void playPage();
    bool turnPage();
    void waitForRest();
    bool doNextAction(bool (*wanted)(const Action&));
    bool perform(const Action& action);
    void stroke(const std::vector<Point>& points);
    void complain(const std::string& what);

    // Null where none is on the stage.
    Clip* lesson();
    int shownPage();

    Driver& course;
    Watcher& watcher;
    std::vector<std::string> complained;

    int page = 0;
    Patience patience;
    std::set<Action::Identity> done;
    std::map<Action::Identity, std::string> outOfReach;  // with their names
};
