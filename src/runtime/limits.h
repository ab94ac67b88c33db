#pragma once

// What keeps a doctored module from running, or growing, for ever. The course itself stays far below all of it.
struct Limits {
    static constexpr int mostNestedEntries = 100, mostEntriesPerEvent = 10'000, mostLoaders = 32;

    int nestedEntries = 0;  // frames that are being entered, each from within the one before
    int entries = 0;        // frames entered since the present tick or pointer event began
    int loaders = 0;        // on the display

    bool allowEntry() const { return nestedEntries < mostNestedEntries && entries < mostEntriesPerEvent; }
    bool allowLoad() const { return loaders <= mostLoaders; }
};
