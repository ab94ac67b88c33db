/*
 * Turns a module's name into its laid-out timeline and films. The constructor loads the
 * handwriting, cast and shared kit once; the const methods then read a module's own YAML file
 * afresh for each layout. layOut checks the name against modules(), finds the lesson that the
 * module belongs to, since that decides its theme and heading, and gives a Workshop of its own to
 * one of four layout functions. Films gather in that Workshop along the way and leave together
 * with the timeline.
 */
#include "command/sources.h"

#include "base/files.h"
#include "base/words.h"
#include "catalogue/catalogue.h"
#include "layout/clips.h"
#include "layout/lesson.h"
#include "layout/shell_screens.h"
#include "layout/writing_module.h"
#include "shell/screens.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* writingFile = "writing.yaml";

struct LessonNumber {
    int unit = 0, part = 0;
};

LessonNumber numberOf(const std::string& lesson) {
    for (int unit = 1; unit <= unitCount; ++unit)
        for (int part = 1; part <= partsPerUnit; ++part)
            if (lessonPartScreen(unit, part).module == lesson) return {unit, part};
    // Unit 0 and part 0 stand for no lesson. A module without a lesson gets them, and layOut
    // passes that unit 0 on to Theme::ofUnit.
    return {};
}

// The lesson that a module is, or that loads it; empty for the shell and its own modules.
std::string lessonOf(const std::string& module) {
    // Having a slide table is what makes a module a lesson. Any other module belongs to the first
    // class's module that loads it and has a slide table itself.
    if (findSlideTable(module)) return module;
    for (const auto& [name, code] : courseClasses().all())
        if (code.outline.loads == module && findSlideTable(name.first)) return name.first;
    return {};
}

}  // namespace

Sources::Sources(const fs::path& folder, const fs::path& pictureSet)
    : folder(folder),
      pictures(folder / "art", pictureSet),
      handwriting(Entry::load(folder / writingFile).require("strokes")) {
    for (const char* who : {"pelka", "dunmo", "teacher", "tiko"}) cast.try_emplace(who, folder / "art/cast", who);
    for (const fs::path& file : filesIn(folder / "kit", ".yaml")) kit.add(Entry::load(file));
}

std::vector<std::string> Sources::modules() const {
    // The set sorts the names and drops repeats, as more than one class may load the same module.
    std::set<std::string> names{std::string(shellModule)};
    for (const auto& [name, code] : courseClasses().all())
        if (!code.outline.loads.empty()) names.insert(code.outline.loads);
    return {names.begin(), names.end()};
}

fs::path Sources::fileOf(const std::string& module) const {
    if (isWritingModule(module)) return folder / writingFile;
    return folder / (findSlideTable(module) ? "lessons" : "modules") / (module + ".yaml");
}

Workshop::Heading Sources::headingOf(const std::string& lesson) const {
    if (lesson.empty()) return {};
    const Entry entry = Entry::load(fileOf(lesson));
    const auto [unit, part] = numberOf(lesson);
    return {"Unit " + std::to_string(unit) + " · Lesson " + std::to_string(part), entry["title"].text(),
            entry.require("picture")};
}

BuiltModule Sources::layOut(const std::string& module, RecordingOf recordingOf) const {
    if (!std::ranges::count(modules(), module)) throw ContentError(unknown("module", module, modules()));
    const Entry entry = Entry::load(fileOf(module));
    const std::string lesson = lessonOf(module);
    Workshop shop{
        .studio = {pictures, cast, handwriting, kit, Theme::ofUnit(numberOf(lesson).unit), std::move(recordingOf)},
        .classes = courseClasses(),
        .module = module,
        .heading = headingOf(lesson)};
    // The module's own kit goes into this shop's kit and not into the member, which stays as the
    // constructor left it for other threads.
    shop.studio.kit.add(entry["kit"]);

    Symbol main = entry.blame([&] {
        if (module == lesson) return layOutLesson(shop, entry, *findSlideTable(module));
        if (isWritingModule(module)) return layOutWritingModule(shop, entry);
        if (module != shellModule) return layOutPlainModule(shop, entry);
        // Only the shell gets this far. It needs the heading of each lesson, so one YAML file is
        // loaded for every slide table.
        std::map<std::string, Workshop::Heading> lessons;
        for (const SlideTable& table : slideTables())
            lessons.emplace(table.module, headingOf(std::string(table.module)));
        return layOutShell(shop, entry, lessons);
    });
    return {std::move(main), std::move(shop.films)};
}

Recording Sources::recordingOf(const Line& line) const {
    if (std::optional<Recording> recording = findRecording(folder / "narration", line)) return *recording;
    throw ContentError("there is no recording of " + line.speaker + " saying " + quoted(line.words) + "; run ./record");
}
