#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A child process, which ends with this object at the latest.
class Process {
public:
    // The command goes to env(1), so it may begin with NAME=value settings.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return child; }
    // All that it has printed, on either stream.
    std::string output() const;
    // Waits for its end. Negative where a signal has killed it.
    int exitCode();
    // Asks it to end, and then gives exitCode().
    int close();

    // Whether its main thread sleeps for a good many frames without waking.
    bool sleepsSoundly() const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> printed{std::tmpfile(), std::fclose};
    pid_t child = 0;
    std::optional<int> ending;
};

// What follows `field` on its line of a process's status, such as "1234 kB" for "VmRSS".
std::string statusOf(pid_t process, std::string_view field);
