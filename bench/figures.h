#pragma once

#include <chrono>
#include <string>
#include <vector>

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>{Clock::now() - start}.count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

class Samples {
public:
    void add(double value) { values.push_back(value); }
    std::size_t count() const { return values.size(); }

    // The least value that so many in a hundred do not exceed. There must be one.
    double percentile(int percent) const;
    double median() const { return percentile(50); }
    double most() const { return percentile(100); }

private:
    std::vector<double> values;
};

// In milliseconds.
Samples timesOf(int rounds, auto step) {
    Samples times;
    for (int round = 0; round < rounds; ++round) {
        const Stopwatch watch;
        step();
        times.add(watch.milliseconds());
    }
    return times;
}

// Print one line each: a figure against its budget, and a figure that has none.
void report(const std::string& what, double value, double budget, const char* unit);
void note(const std::string& what, double value, const char* unit);
