/*
 * Turns a board's "video" entries into films with players, or into plain moving art where an entry
 * sets "player" to false. addVideos expands the entries, lets framesOfAll settle when each is on
 * the stage, and groups them into runs, a new one starting wherever an entry brings a scene.
 * addTakes films a run with one Scene and one Director, so that each take picks up where the one
 * before ended, and then places the takes with posters in the gaps. Box, view and skin come from
 * the run's first entry.
 */
#include "layout/players.h"

#include "base/words.h"
#include "layout/take.h"

namespace {

// The box includes the border and the control bar of a full skin. Without a "box" it is "large".
Box outerBoxOf(const Entry& box) {
    static const std::map<std::string, Box> usual = {
        {"large", {224, 24, 832, 552}},  {"top", {352, 24, 576, 408}}, {"left", {144, 110, 484, 356}},
        {"right", {652, 110, 484, 356}}, {"stage", stageArea},
    };
    if (box.isList()) return box.box();
    const std::string name = box.text("large");
    if (!usual.contains(name)) box.fail(unknown("box", name, keysOf(usual)) + ", or [x, y, width, height]");
    return usual.at(name);
}

Video settingsOf(const Entry& entry) {
    const Box outer = outerBoxOf(entry["box"]);
    // Uniting the stage with a box inside it leaves the stage as it was; any other result means
    // that the box sticks out.
    if (stageArea.united(outer) != stageArea) entry["box"].fail("this video lies off the stage; move it");
    if (entry["small"].flag())
        return {.skin = Video::Skin::Small, .picture = outer, .radius = outer == stageArea ? 0.0 : 24.0};
    // The border is taken off on the left, right and top, and the bar's height as well at the
    // bottom. A "small" video has neither, so its picture is the whole box.
    const Box picture{outer.x + Video::border, outer.y + Video::border, outer.width - 2 * Video::border,
                      outer.height - Video::border - Video::barHeight};
    if (picture.width < Video::narrowestFullSkin || picture.empty())
        entry["box"].fail("this box is too small for the controls; make it larger, or add \"small: true\"");
    return {.picture = picture};
}

// As much of the stage as has the picture's proportions, from its middle and down to its foot.
Box viewOf(const Entry& entry, const Box& picture) {
    const Box most = entry["view"] ? entry["view"].box() : stageArea;
    // The smaller ratio keeps the view inside `most`. For a view of [0, 0, 800, 600] and a picture
    // of 400 by 200 the scale is 2, which gives 800 by 400 with its top at 200.
    const double scale = std::min(most.width / picture.width, most.height / picture.height);
    const double width = picture.width * scale, height = picture.height * scale;
    // A difference of less than 2 both ways is not worth a crop, so the area is kept whole.
    if (most.width - width < 2 && most.height - height < 2) return most;
    return {most.centre().x - width / 2, most.bottom() - height, width, height};
}

Director::Bubbles bubblesOf(const Entry& bubbles) {
    using enum Director::Bubbles;
    static const std::map<std::string, Director::Bubbles> styles = {{"top", Top}, {"bottom", Bottom}, {"none", None}};
    if (!styles.contains(bubbles.text("top"))) bubbles.fail(unknown("place", bubbles.text(), keysOf(styles)));
    return styles.at(bubbles.text("top"));
}

// The frames of each entry: those that it gives, or else from where the code has it begin until the next one does.
std::vector<Frames> framesOfAll(const Board& board, const std::vector<Entry>& entries) {
    const Outline& outline = board.outline;
    std::vector<Frames> all;
    std::size_t player = 0;
    for (const Entry& entry : entries) {
        const bool isPlayer = entry["player"].flag(true);
        // `player` counts just the entries that have a player, because the code's lists know
        // nothing of mimed ones. A 0 in videoFrames means that the code fixes no frame for that
        // video.
        const int settled = isPlayer && player < outline.videoFrames.size() ? outline.videoFrames[player] : 0;
        // The segment frames can be matched to players one to one only when there are as many of
        // them as players.
        const bool segment = isPlayer && std::ssize(outline.segmentFrames) == outline.videoPlayers &&
                             player < outline.segmentFrames.size();
        const int first = settled ? settled : segment ? outline.segmentFrames[player] : board.body.first;
        all.push_back(board.framesOf(entry["frames"], {first, board.body.last}));
        if (settled && all.back().first != settled)
            entry.fail("the code has this video begin on frame " + std::to_string(settled) + "; leave out \"frames\"");
        player += isPlayer;
    }
    for (std::size_t index = 1; index < all.size(); ++index) {
        // The one before is cut short when this one begins later and takes over its scene or
        // brings no box. With starts on 1 and 40 in a body of 1 to 100, they get 1 to 39 and 40 to
        // 100. A new scene in a box of its own may run beside the earlier one. The minimum keeps
        // an earlier end that the entry gave itself.
        const bool goesOn = !entries[index]["scene"];
        if (all[index].first > all[index - 1].first && (goesOn || !entries[index]["box"]))
            all[index - 1].last = std::min(all[index - 1].last, all[index].first - 1);
        else if (goesOn)
            entries[index].fail("give this video a \"scene\", or \"frames\" after those of the one before");
    }
    return all;
}

// Takes that share a scene and a box. A frame that none of them holds shows the scene standing still.
void addTakes(Board& board, std::vector<Take> takes, bool aloneInBox) {
    const Entry opening = takes.front().entry;
    Video video = settingsOf(opening);
    Scene scene{board.studio(), viewOf(opening, video.picture)};
    scene.add(opening.require("scene"));
    // Once one video of the page has the guide in its opening scene, the flag stays set for the
    // videos after it.
    board.shop.page.guideInVideo |= std::ranges::count(scene.actors(), "tiko", &Scene::Actor::who) > 0;

    // All takes are filmed before anything is placed, since the stills and cuts below are read
    // from the finished scene.
    Director director{scene};
    for (Take& take : takes) {
        // One that stays to the end of its page may run on.
        const bool runsOn = take.frames.last >= board.body.last;
        director.brisk = !runsOn;
        take.from = director.frame();
        const Entry bubbles = take.entry["bubbles"] ? take.entry["bubbles"] : opening["bubbles"];
        // A take with a player must have a script, and its speech is kept for the film. A mimed
        // one may do without.
        if (take.entry["player"].flag(true))
            take.spoken = director.film(take.entry.require("script"), bubblesOf(bubbles));
        else
            director.mime(take.entry["script"]);
        take.to = director.frame();
        if (!runsOn) checkLength(take);
    }
    director.finish();

    // By default a poster is left out where another run shares the space, as it would cover that
    // run's video or be covered by it.
    const bool posters = opening["poster"].flag(video.skin == Video::Skin::Full && aloneInBox);
    const auto addPoster = [&](double at, Frames frames) {
        if (posters) board.add(inPlaceOf(video, scene.view, scene.stillAt(at)), frames);
    };
    // `next` is the first frame not yet covered. With a body of 1 to 100 and takes on 20 to 50 and
    // 61 to 80, posters lie on 1 to 19, 51 to 60 and 81 to 100. Each shows the frame at which the
    // coming take starts, the last one the end of the film.
    int next = board.body.first;
    for (const Take& take : takes) {
        addPoster(take.from, {next, take.frames.first - 1});
        video.startsByItself = !take.entry["waits"].flag();
        if (take.entry["player"].flag(true))
            addPlayer(board, scene, take, video, scene.view, std::to_string(++board.shop.page.videos));
        else
            board.add(inPlaceOf(video, scene.view, scene.cut(take.from, take.to, take.frames.first)), take.frames);
        // 0 says that the take reaches the end of the body or of the timeline, so no closing
        // poster follows.
        next = take.frames.last >= std::min(board.body.last, board.symbol.frames) ? 0 : take.frames.last + 1;
    }
    if (next) addPoster(director.frame(), {next, board.body.last});
}

}  // namespace

void addVideos(Board& board) {
    std::vector<Entry> entries;
    for (const Entry& item : board.entry["video"].items()) {
        entries.push_back(board.studio().kit.expand(item));
        entries.back().allowOnly(
            {"scene", "script", "frames", "box", "view", "small", "waits", "bubbles", "player", "poster"});
    }
    const std::vector<Frames> frames = framesOfAll(board, entries);
    std::vector<std::vector<Take>> runs;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A first entry without a scene still opens a run, and addTakes then fails on the scene it
        // requires.
        if (runs.empty() || entries[index]["scene"]) runs.emplace_back();
        runs.back().push_back({entries[index], frames[index]});
    }
    for (const std::vector<Take>& run : runs) {
        const Entry& opening = run.front().entry;
        // The run counts itself, so 1 means that no other run overlaps its box. Frames play no
        // part: runs that follow each other in one box are not alone in it.
        const auto inSameBox = std::ranges::count_if(runs, [&](const std::vector<Take>& other) {
            return outerBoxOf(other.front().entry["box"]).overlaps(outerBoxOf(opening["box"]));
        });
        opening.blame([&] { addTakes(board, run, inSameBox == 1); });
    }
}
