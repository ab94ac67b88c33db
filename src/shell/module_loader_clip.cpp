/*
 * Makes a clip class stop on frame 1 and load its module there, with the request and the loader's
 * number kept in each instance's state.
 */
#include "shell/module_loader_clip.h"

ClipClass& addModuleLoader(ClipClass& clip, std::string_view module) {
    clip.outline.arrangement = Outline::Arrangement::Loader;
    clip.outline.loads = module;
    // The script keeps its own copy of the name, as the view may not last until it runs.
    return clip.stopOn(1).onFrame(1, [module = std::string{module}](Timeline& loader) {
        auto& [myLoader, myRequest] = loader.state<ModuleLoaderClip>();
        myRequest = module;
        myLoader = loader.addLoader(myRequest);
    });
}
