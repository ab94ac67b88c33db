#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs a program, found on the PATH, to its end. Throws where it is missing or fails.
void runProgram(std::vector<std::string> command);

// A new folder for passing files to programs, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(const char* name) const { return folder / name; }

private:
    std::filesystem::path folder;
};
