#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

// Returns as soon as `done` holds. Throws after longer than even a very busy machine needs.
void waitUntil(const std::string& what, auto done, std::chrono::microseconds step = std::chrono::milliseconds{10}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{90};
    for (; !done(); std::this_thread::sleep_for(step))
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error{"waited in vain until " + what};
}
