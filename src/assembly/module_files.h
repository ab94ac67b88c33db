#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/services.h"

// The module files of a course folder, read anew for every request on a thread of their own.
class ModuleFiles final : public ModuleSource {
public:
    // `wake` is called on that thread whenever there is something to deliver. It may be empty.
    ModuleFiles(std::filesystem::path courseFolder, std::function<void()> wake);

    // At once, on the caller's thread. Null where the module is missing or unreadable.
    std::shared_ptr<const Symbol> read(std::string_view module) const;

    void request(std::string_view module, Arrival arrival) override;
    void deliver() override;
    // Returns when every load requested so far has ended.
    void wait();

private:
    void work(std::stop_token stop);

    const std::filesystem::path courseFolder;
    const std::function<void()> wake;
    std::deque<Arrival> arrivals;  // one for each entry of `loaded`, and then of `wanted`; never seen by the thread

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::string> wanted;  // the first is being read
    std::deque<std::shared_ptr<const Symbol>> loaded;

    std::jthread reader;  // last, so that it ends before all that it uses
};
