#pragma once

#include <string>

// Writes a WAV file, of any rate, in which one of the cast says a phrase. Throws where the speaker is unknown.
// Nothing else knows how speech is made.
void synthesise(const std::string& speaker, const std::string& phrase, const std::string& wavFile);
