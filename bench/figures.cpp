/*
 * Finds percentiles by sorting a copy of the samples, and prints figures in aligned columns.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>

double Samples::percentile(int percent) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // The nearest rank, rounded up: the median of 15 samples has index (750 + 99) / 100 - 1 = 7.
    // With none, the index wraps round and at() throws.
    return sorted.at((sorted.size() * percent + 99) / 100 - 1);
}

void report(const std::string& what, double value, double budget, const char* unit) {
    std::printf("  %-58s %8.2f %-5s  budget %5g  %s\n", what.c_str(), value, unit, budget,
                value <= budget ? "held" : "MISSED");
}

void note(const std::string& what, double value, const char* unit) {
    std::printf("  %-58s %8.2f %s\n", what.c_str(), value, unit);
}
