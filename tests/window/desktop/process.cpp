/*
 * Starts a program through env, collects what it prints in a file, and waits for its end or asks
 * for it. The exit code is kept once known, since a child can be waited for only once.
 */
#include "desktop/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "desktop/wait.h"

Process::Process(std::vector<std::string> command) {
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    // Fetched before vfork, because the child borrows the parent's memory until execv and should
    // do as little as possible there.
    const int stream = fileno(printed.get());

    // Copying a large parent's page tables would count towards a start that is being timed.
    const pid_t started = vfork();
    if (started == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(stream, STDOUT_FILENO);
        dup2(stream, STDERR_FILENO);
        execv(words.front(), words.data());
        // Unlike exit, this leaves the parent's exit handlers and buffers alone.
        _exit(EXIT_FAILURE);
    }
    if (started < 0) throw std::runtime_error{"no process can be started"};
    child = started;
}

Process::~Process() {
    try {
        close();
    } catch (const std::runtime_error&) {
        kill(child, SIGKILL);
    }
}

std::string Process::output() const {
    std::string text(1 << 16, '\0');
    // Reading at offset 0 leaves the position shared with the child where it is, so its printing
    // goes on undisturbed.
    text.resize(pread(fileno(printed.get()), text.data(), text.size(), 0));
    return text;
}

int Process::exitCode() {
    if (!ending) {
        int status = 0;
        waitUntil("a process ends", [&] { return waitpid(child, &status, WNOHANG) == child; });
        // A signal gives a negative number: an end by SIGTERM is -15.
        ending = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *ending;
}

int Process::close() {
    if (!ending) kill(child, SIGTERM);
    return exitCode();
}

bool Process::sleepsSoundly() const {
    // A wake between the two looks raises the switch count, even if the process sleeps again by
    // the second.
    const auto state = [this] { return statusOf(child, "State") + statusOf(child, "voluntary_ctxt_switches"); };
    const std::string before = state();
    std::this_thread::sleep_for(std::chrono::milliseconds{200});
    return before.starts_with('S') && state() == before;
}

std::string statusOf(pid_t process, std::string_view field) {
    std::ifstream status{"/proc/" + std::to_string(process) + "/status"};
    for (std::string name, value; std::getline(status, name, ':') && std::getline(status >> std::ws, value);)
        if (name == field) return value;
    return {};
}
