/*
 * Joins the mixer, movies, modules and stage behind one pointer and passes calls on to them.
 */
#include "assembly/assembly.h"

#include "assembly/module_files.h"
#include "catalogue/catalogue.h"
#include "paint/measure.h"

struct Assembly::Parts {
    Parts(const std::filesystem::path& folder, Hooks hooks, MovieFiles::Loading decoders)
        : mixer(folder),
          movies(folder, mixer, decoders),
          modules(folder, std::move(hooks.wake)),
          stage({mixer, movies, modules, std::move(hooks.report)}, courseClasses()) {}

    // The order counts: the movies are given the mixer, and the stage the other three, so it is
    // built last and destroyed first.
    Mixer mixer;
    MovieFiles movies;
    ModuleFiles modules;
    Stage stage;
};

Assembly::Assembly(const std::filesystem::path& folder, Hooks hooks, MovieFiles::Loading decoders)
    : parts(std::make_unique<Parts>(folder, std::move(hooks), decoders)) {
    useFont(folder / "font/Andika-Bold.ttf");
}

// Here because deleting Parts needs its full definition, which the header lacks.
Assembly::~Assembly() = default;

bool Assembly::open(std::string_view module) {
    parts->stage.open(module, parts->modules.read(module));
    return parts->stage.root() != nullptr;
}

void Assembly::waitForLoads() {
    parts->modules.wait();
}

Stage& Assembly::stage() {
    return parts->stage;
}

Mixer& Assembly::mixer() {
    return parts->mixer;
}

MovieFiles& Assembly::movies() {
    return parts->movies;
}
