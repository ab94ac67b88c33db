/*
 * Turns rows of YUV with halved colour planes into packed RGB, in fixed-point arithmetic. The
 * matrix works out its factors once; for each row, widenRow() first brings both colour planes to
 * full width, and convertRow() then combines them with the brightness.
 */
#include "video/ffmpeg/yuv.h"

#include <algorithm>
#include <cmath>

// Clang, which builds the fuzzers, gives such a function a name that other files do not find.
#if defined(__x86_64__) && !defined(__clang__)
#define FOR_EACH_PROCESSOR [[gnu::target_clones("avx2", "default")]]
#else
#define FOR_EACH_PROCESSOR
#endif

namespace {

// All sums stay within 16 bits, so that the compiler does eight pixels at once on any processor.
constexpr int factorBits = 13, levelBits = 7, sumBits = factorBits + levelBits - 16;

// Factors must stay below 4, as 4 * 8192 no longer fits in 16 bits.
std::int16_t fixed(double factor) {
    return static_cast<std::int16_t>(std::lround(factor * (1 << factorBits)));
}

// Takes up to 255, which becomes 32640; 256 would overflow.
std::int16_t level(int value) {
    return static_cast<std::int16_t>(value * (1 << levelBits));
}

// Keeps the upper half of the product, in sixteenths of a level: 100 times a factor of 1 is 12800
// * 8192 >> 16 = 1600.
std::int16_t times(std::int16_t value, std::int16_t factor) {
    return static_cast<std::int16_t>(value * factor >> 16);
}

std::uint16_t channel(int sum) {
    const auto whole = static_cast<std::int16_t>(static_cast<std::int16_t>(sum) >> sumBits);
    return std::min<std::int16_t>(std::max<std::int16_t>(whole, 0), 255);
}

}  // namespace

YuvMatrix::YuvMatrix(double redShare, double blueShare, bool fullRange) : black(fullRange ? 0 : 16) {
    // Limited range has 219 steps of brightness and 224 of colour, stretched here to 255. With a
    // red share of 0.299, red becomes 1.402 * 255 / 224, about 1.596.
    const double colourSpan = fullRange ? 1 : 255.0 / 224;
    const double red = 2 * (1 - redShare) * colourSpan, blue = 2 * (1 - blueShare) * colourSpan;
    const double greenShare = 1 - redShare - blueShare;
    brightness = fixed(fullRange ? 1 : 255.0 / 219);
    redFromV = fixed(red);
    greenFromU = fixed(-blue * blueShare / greenShare);
    greenFromV = fixed(-red * redShare / greenShare);
    blueFromU = fixed(blue);
}

// Weighs the four nearest samples 9:3:3:1. `count` is that of the colour samples, at least 1, and
// `out` takes twice as many. If both rows hold 100 and 200, the result is 100, 125, 175, 200; the
// outermost samples are mixed with themselves.
FOR_EACH_PROCESSOR void widenRow(const std::uint8_t* nearer, const std::uint8_t* farther, std::uint8_t* __restrict out,
                                 int count) {
    const auto between = [&](int x) { return static_cast<std::uint16_t>(3 * nearer[x] + farther[x]); };
    const auto mixed = [&](int x, int beside) {
        return static_cast<std::uint8_t>(static_cast<std::uint16_t>(3 * between(x) + between(beside) + 8) >> 4);
    };
    out[0] = mixed(0, 0);
    for (int x = 0; x < count - 1; ++x) {
        out[2 * x + 1] = mixed(x, x + 1);
        out[2 * x + 2] = mixed(x + 1, x);
    }
    out[2 * count - 1] = mixed(count - 1, count - 1);
}

FOR_EACH_PROCESSOR void convertRow(YuvMatrix matrix, const std::uint8_t* y, const std::uint8_t* u,
                                   const std::uint8_t* v, std::uint32_t* __restrict out, int count) {
    constexpr int rounding = (1 << (sumBits - 1)) + 1;  // a half, and what the products lose
    for (int x = 0; x < count; ++x) {
        // In limited range without colour, 235 gives 4080 + 9, which channel() shifts down to 255,
        // and 16 gives 9, which becomes 0.
        const int grey = times(level(y[x] - matrix.black), matrix.brightness) + rounding;
        const std::int16_t blueness = level(u[x] - 128), redness = level(v[x] - 128);
        const std::uint16_t red = channel(grey + times(redness, matrix.redFromV));
        const std::uint16_t green =
            channel(grey + times(blueness, matrix.greenFromU) + times(redness, matrix.greenFromV));
        const std::uint16_t blue = channel(grey + times(blueness, matrix.blueFromU));
        out[x] = red << 16 | static_cast<std::uint16_t>(green << 8 | blue);
    }
}
