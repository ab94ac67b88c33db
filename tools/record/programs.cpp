/*
 * Starts a program without a shell, so that each word reaches it unchanged, and waits for its end.
 */
#include "programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "base/words.h"

void runProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error(command[0] + " is missing; ./record installs it");
    int status = 0;
    // The status is also other than 0 where a signal ended the program.
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("failed: " + joined(command, " "));
}
