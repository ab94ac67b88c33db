#pragma once

#include <ostream>

#include "command/sources.h"

// Each of these goes through all the modules, on all cores, writes what is wrong with any of them to `messages`, and
// says whether all was well.

// Brings the modules and their videos in the folder `course` up to date. A module with bad content is left as it was.
bool build(const Sources& sources, const std::vector<std::string>& modules, const std::filesystem::path& course,
           std::ostream& messages);

// Writes each line that is spoken in the modules once, as speaker, tab, words.
bool listLines(const Sources& sources, const std::vector<std::string>& modules, std::ostream& lines,
               std::ostream& messages);
