/*
 * Runs the chosen groups in the table's order, whatever the order of the arguments, and prints the
 * machine's load above each, since other work disturbs the times.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "measurements.h"

// Arguments choose among the groups; without any, all are measured.
int main(int count, char** arguments) {
    const struct {
        std::string_view name;
        void (*measure)();
    } groups[] = {
        {"painter", measurePainter}, {"video", measureVideo}, {"program", measureProgram}, {"walk", measureWalk}};

    // By lines, so that each figure appears once measured, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::span chosen = std::span(arguments, count).subspan(1);
    for (const auto& [name, measure] : groups) {
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) continue;
        double load = 0;
        getloadavg(&load, 1);
        std::printf("%s, at %dx%d (load average %.1f)\n", name.data(), screenWidth, screenHeight, load);
        measure();
    }
}
