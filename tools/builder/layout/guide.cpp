#include <cmath>

#include "base/words.h"
#include "layout/chrome.h"
#include "layout/players.h"
#include "layout/take.h"
#include "scene/bubble.h"
#include "scene/drawing.h"

void addGuide(Board& board) {
    const Entry given = board.entry["guide"];
    if (!given) return;
    const Entry entry = given.isMap() ? board.studio().kit.expand(given) : given.mapHere().with("script", given);
    entry.allowOnly({"scene", "script", "frames"});
    Workshop& shop = board.shop;

    Box strip{0, 564, 1148, 156};
    Scene scene{shop.studio, strip};
    scene.add(lessonBackdrop(shop.studio));
    scene.add(Entry::parse("{cast: tiko, on: [" + printed(guideFeet.x) + ", " + printed(guideFeet.y) +
                               "], scale: " + std::to_string(guideScale) + "}",
                           "the guide"));
    scene.add(entry["scene"]);
    Director director{scene};
    Take take{entry, board.framesOf(entry["frames"], board.body)};
    director.brisk = true;
    take.spoken = director.film(entry.require("script"), Director::Bubbles::Guide, "G");
    take.to = director.frame();
    director.finish();
    if (entry["frames"]) checkLength(take);
    if (shop.page.name == "title") {
        // What he has said will not hold once the child has begun, and the page needs its title.
        scene.replace("bubble", guideBubble(shop.studio.theme, shop.heading.title), take.to += framesIn(1.5));
        take.to += framesIn(0.25);
    }

    // The player is no wider than what moves in it, since all of it takes clicks.
    double right = 0;
    for (double frame = 1; frame < take.to; ++frame) {
        const std::vector<Placement> things = scene.stillAt(frame);
        for (std::size_t index = 1; index < things.size(); ++index)
            right = std::max(right, boundsOf(things[index]).right());
    }
    strip.width = std::min(strip.width, 4 * std::ceil(right / 4 + 3));
    // A clip's guide may take over from its page's, and needs a file of its own.
    const std::string name = entry["frames"] ? "guide-" + std::to_string(take.frames.first) : "guide";
    addPlayer(board, scene, take, {.skin = Video::Skin::Small, .picture = strip}, strip, name);
}
