/*
 * Resamples a recording by interpolation while it is read. Each output position maps to a
 * fractional place in the source, and a curve through four neighbouring source samples gives its
 * value. A read first slides the window over the source samples it needs, then computes from the
 * window alone. What is left there serves the next read.
 */
#include "audio/resampled.h"

#include <algorithm>
#include <vector>

namespace {

// The Catmull-Rom curve through four values, at `t` of the way from the second to the third.
float curve(float a, float b, float c, float d, float t) {
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

class Resampled final : public Sound {
public:
    Resampled(std::unique_ptr<Sound> source, std::int64_t rate) : source(std::move(source)), rate(rate) {}

    std::int64_t length() const override { return source->length() * samplesPerSecond / rate; }

    void read(std::int64_t first, std::span<Sample> out) override {
        // From one sample before the first index to two after the last; the end is exclusive,
        // hence the 3.
        slideWindow(sourceIndex(first) - 1, sourceIndex(first + std::ssize(out)) + 3);
        for (std::int64_t at = first; Sample & sample : out) {
            const Sample* near = &window[sourceIndex(at) - 1 - windowStart];
            // At a source rate of 22050, `at` 3 gives index 1 and `t` 22050 / 44100 = 0.5.
            const float t = static_cast<float>(at++ * rate % samplesPerSecond) / samplesPerSecond;
            sample = {curve(near[0].left, near[1].left, near[2].left, near[3].left, t),
                      curve(near[0].right, near[1].right, near[2].right, near[3].right, t)};
        }
    }

private:
    std::int64_t sourceIndex(std::int64_t at) const { return at * rate / samplesPerSecond; }

    // Keeps what overlaps, since a decoder that has to step back must seek.
    void slideWindow(std::int64_t start, std::int64_t end) {
        const std::int64_t passed = start - windowStart;
        if (passed < 0 || passed > std::ssize(window))
            window.clear();
        else
            window.erase(window.begin(), window.begin() + passed);
        windowStart = start;

        // With a start of -1, the first sample lies before the source and stays silent, so the
        // source is read from 0.
        const std::int64_t known = std::max(std::ssize(window), -start);
        window.resize(std::max(known, end - start));
        source->read(start + known, std::span{window}.subspan(known));
    }

    std::unique_ptr<Sound> source;
    std::int64_t rate;
    std::vector<Sample> window;
    std::int64_t windowStart = 0;
};

}  // namespace

std::unique_ptr<Sound> resampled(std::unique_ptr<Sound> source, std::int64_t rate) {
    if (rate == samplesPerSecond) return source;
    return std::make_unique<Resampled>(std::move(source), rate);
}
