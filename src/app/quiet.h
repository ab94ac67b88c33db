#pragma once

// Keeps the sound and desktop libraries beneath SDL from printing, and from leaving files in the user's home.
// It changes the environment, so call it before there is a second thread.
void keepLibrariesQuiet();
