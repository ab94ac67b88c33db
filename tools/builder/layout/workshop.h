#pragma once

#include <set>

#include "film/film.h"
#include "platform/clip_classes.h"
#include "scene/studio.h"

// All that is at hand, and all that gathers, while one module is laid out.
struct Workshop {
    // What the clips of one page need to know of one another.
    struct PageState {
        std::string name = "main";  // its videos are named after it
        int videos = 0;
        bool cornerIsFree = false;  // nothing has put the guide in the corner yet
        bool guideInVideo = false;  // so he is not to be seen a second time in the corner
        bool cardsArrive = true;
        int cardsBefore = 0;  // in a grid that several clips share
    };
    // Of the lesson that the module is, or that loads it.
    struct Heading {
        std::string place, title;
        Entry picture;
    };

    Studio studio;
    const ClipClasses& classes;
    std::string module;
    Heading heading;

    PageState page;
    std::vector<Film> films;
    std::map<std::string, Placement> posters;  // the first picture of each video, by file
    std::set<std::string> classesPlaced;

    // Of a clip class of this module; an empty one for a class without code.
    const Outline& outlineOf(std::string_view className) const {
        static const Outline none;
        const ClipClass* found = classes.find(module, className);
        return found ? found->outline : none;
    }
};
