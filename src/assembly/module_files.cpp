/*
 * Reads modules on a worker thread and hands them over on the thread that calls deliver(). Names
 * wait in `wanted` and results in `loaded`; both keep the order of the requests, so the front
 * arrival belongs to the front result. request() and deliver() share `arrivals` without a lock and
 * so need the same thread.
 */
#include "assembly/module_files.h"

#include <utility>

#include "module/module_file.h"

ModuleFiles::ModuleFiles(std::filesystem::path courseFolder, std::function<void()> wake)
    : courseFolder(std::move(courseFolder)),
      wake(std::move(wake)),
      reader([this](std::stop_token stop) { work(std::move(stop)); }) {}

std::shared_ptr<const Symbol> ModuleFiles::read(std::string_view module) const {
    // Keeps the name to a file directly in the folder: "../a" gives null.
    if (module.find('/') != std::string_view::npos) return nullptr;
    return readModule(courseFolder / std::string(module).append(moduleExtension));
}

void ModuleFiles::request(std::string_view module, Arrival arrival) {
    arrivals.push_back(std::move(arrival));
    const std::lock_guard lock(mutex);
    wanted.emplace_back(module);
    changed.notify_all();
}

void ModuleFiles::deliver() {
    std::unique_lock lock(mutex);
    auto layouts = std::exchange(loaded, {});
    lock.unlock();  // an arrival may make a request
    for (auto& layout : layouts) {
        const Arrival arrival = std::move(arrivals.front());
        arrivals.pop_front();
        arrival(std::move(layout));
    }
}

void ModuleFiles::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return wanted.empty(); });
}

void ModuleFiles::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // A stop ends the loop even with names still waiting.
    while (changed.wait(lock, stop, [this] { return !wanted.empty(); }) && !stop.stop_requested()) {
        const std::string module = wanted.front();
        lock.unlock();
        auto layout = read(module);
        lock.lock();
        loaded.push_back(std::move(layout));
        // Not before the result is stored, or wait() could return too early.
        wanted.pop_front();
        changed.notify_all();
        lock.unlock();
        if (wake) wake();
        lock.lock();
    }
}
