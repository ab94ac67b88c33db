#pragma once

#include <future>
#include <optional>
#include <set>

#include "camera.h"
#include "pupil/pupil.h"
#include "sheets.h"
#include "shots.h"

// Follows a pupil through a module, and takes shots of each page and stills of its videos.
class Photographer final : public Pupil::Watcher {
public:
    Photographer(Stage& stage, std::filesystem::path courseFolder);

    // One for each page. Call it once, when the pupil has finished.
    std::vector<std::vector<Strip>> takeSections();

private:
    struct Page {
        std::string name;
        std::vector<Shot> shots;
        std::vector<std::future<std::vector<Strip>>> stills;
        std::set<Action::Kind> kindsShown;
        bool repeating = false;  // its round button has been clicked, and only shows again what has been seen
    };

    void pageEntered(int page) override;
    void acted(Action::Kind kind, const std::string& name) override;
    void waited(int ticks) override;
    void cameToRest() override;

    void shoot(Shot::Moment moment, const std::string& label);
    bool showsSomethingNew();
    void noteVideos();

    Stage& stage;
    const std::filesystem::path courseFolder;
    Camera camera{stage};
    std::vector<Page> pages;
    std::set<std::string> videosSeen;

    std::string lastAction;          // empty until the page's first
    std::optional<int> keyShotTick;  // while one is due
};
