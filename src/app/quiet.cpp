#include "app/quiet.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path folderNamedBy(const char* variable, const fs::path& otherwise = "/nonexistent") {
    const char* value = std::getenv(variable);
    return value && *value ? value : otherwise;
}

bool isThere(const fs::path& path) {
    std::error_code unreadable;
    return fs::exists(path, unreadable);
}

void setUnlessSet(const char* variable, const std::string& value) {
    setenv(variable, value.c_str(), 0);
}

void ignoreError(const char*, int, const char*, int, const char*, ...) {}

// It prints eight lines whenever it finds no sound card.
void silenceAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreError))>(setHandler)(ignoreError);
}

// A client makes a cookie and folders for the user's server where they are missing. A server that needed them would
// have made them itself.
void keepPulseFromWriting() {
    if (isThere(folderNamedBy("XDG_CONFIG_HOME", folderNamedBy("HOME") / ".config") / "pulse")) return;
    setUnlessSet("PULSE_COOKIE", "/dev/zero");
    if (!isThere(folderNamedBy("XDG_RUNTIME_DIR") / "pulse")) setUnlessSet("PULSE_SERVER", "unix:/run/pulse/native");
}

// Without an address D-Bus starts a daemon, which outlives the program.
void keepBusFromStarting() {
    setUnlessSet("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folderNamedBy("XDG_RUNTIME_DIR") / "bus").string());
}

}  // namespace

void keepLibrariesQuiet() {
    silenceAlsa();
    keepPulseFromWriting();
    keepBusFromStarting();
}
