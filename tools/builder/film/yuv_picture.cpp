/*
 * Converts the changed boxes of an RGB canvas into three planes, in whole numbers. Each box is
 * widened to even edges, so that it consists of complete blocks of two by two pixels: every pixel
 * gives a luma sample, every block one sample of each colour plane.
 */
#include "film/yuv_picture.h"

namespace {

// Weights in 32768ths.
struct Weights {
    int red, green, blue, offset;

    // Of the mean of 2 ^ `shift` pixels, given their sums.
    std::uint8_t of(int reds, int greens, int blues, int shift) const {
        // The last term is the offset plus a half, in the scale of the sum, so the shift rounds to
        // the nearest. White luma is (28142 * 255 + 540672) >> 15 = 235, and black is 540672 >> 15
        // = 16.
        return (red * reds + green * greens + blue * blues + ((2 * offset + 1) << (14 + shift))) >> (15 + shift);
    }
};
constexpr Weights luma{5983, 20127, 2032, 16}, blueness{-3298, -11094, 14392, 128}, redness{14392, -13072, -1320, 128};

// The two are simple enough for the compiler to vectorise.
void convertLuma(const std::uint32_t* pixels, int count, std::uint8_t* __restrict out) {
    for (int x = 0; x < count; ++x) out[x] = luma.of(pixels[x] >> 16 & 255, pixels[x] >> 8 & 255, pixels[x] & 255, 0);
}

void convertChroma(const std::uint32_t* upper, const std::uint32_t* lower, int count, std::uint8_t* __restrict cb,
                   std::uint8_t* __restrict cr) {
    for (int x = 0; x < count; ++x) {
        const auto sum = [&](std::uint32_t mask) {
            return (upper[2 * x] & mask) + (upper[2 * x + 1] & mask) + (lower[2 * x] & mask) +
                   (lower[2 * x + 1] & mask);
        };
        // Adds red and blue in one go. Four times 255 is 1020, which takes ten bits, so the blue
        // sum stays clear of the red one that starts at bit 16.
        const std::uint32_t redsAndBlues = sum(0xFF00FF);
        const int reds = redsAndBlues >> 16, greens = sum(0xFF00) >> 8, blues = redsAndBlues & 0xFFFF;
        cb[x] = blueness.of(reds, greens, blues, 2);
        cr[x] = redness.of(reds, greens, blues, 2);
    }
}

YuvPicture::Plane blankPlane(int width, int height) {
    // Zeros are not black in limited range, so a picture is right only once updates have covered
    // the whole canvas.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

}  // namespace

YuvPicture::YuvPicture(int width, int height)
    : planes{blankPlane(width, height), blankPlane(width / 2, height / 2), blankPlane(width / 2, height / 2)} {}

void YuvPicture::update(const Canvas& canvas, const std::vector<PixelBox>& changed) {
    for (const PixelBox& box : changed) convert(canvas, box);
}

void YuvPicture::convert(const Canvas& canvas, const PixelBox& box) {
    // Rounds outwards to pairs of pixels. A box at x = 5 that is 4 wide covers 5 to 8; left is 2
    // and count 3, so pixels 4 to 9 are converted.
    const int left = box.x / 2, count = (box.x + box.width + 1) / 2 - left;
    for (int y = box.y / 2; 2 * y < box.y + box.height; ++y) {
        const std::uint32_t* upper = canvas.pixels + 2 * (y * canvas.stride + left);
        const std::uint32_t* lower = upper + canvas.stride;
        convertLuma(upper, 2 * count, planes[0].row(2 * y) + 2 * left);
        convertLuma(lower, 2 * count, planes[0].row(2 * y + 1) + 2 * left);
        convertChroma(upper, lower, count, planes[1].row(y) + left, planes[2].row(y) + left);
    }
}
