/*
 * Turns boxes with fractional edges into boxes of whole pixels, and intersects and unites these.
 * Empty results of between() and intersected() become the same zero box, so == and contains() can
 * compare them.
 */
#include "paint/pixel_box.h"

#include <cmath>

namespace {

PixelBox between(double left, double top, double right, double bottom) {
    // One NaN or infinite edge spoils the sum, so a single test covers all four.
    if (!std::isfinite(left + top + right + bottom)) return {};
    // The clamp comes first because casting a double beyond int's range is undefined.
    const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -1e6, 1e6)); };
    const PixelBox box{whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
    return box.empty() ? PixelBox{} : box;
}

}  // namespace

PixelBox PixelBox::touchedBy(const Box& box) {
    // An edge that lies on a pixel's border but for rounding must not claim the next pixel.
    const Box inner = box.inset(1e-6);
    if (inner.empty()) return {};
    return between(std::floor(inner.x), std::floor(inner.y), std::ceil(inner.right()), std::ceil(inner.bottom()));
}

PixelBox PixelBox::nearest(const Box& box) {
    // Edges at 0.4 and 2.6 round to 0 and 3, which takes the pixels with middles at 0.5, 1.5 and
    // 2.5.
    return between(std::round(box.x), std::round(box.y), std::round(box.right()), std::round(box.bottom()));
}

PixelBox PixelBox::intersected(const PixelBox& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const PixelBox shared{left, top, std::min(x + width, other.x + other.width) - left,
                          std::min(y + height, other.y + other.height) - top};
    return shared.empty() ? PixelBox{} : shared;
}

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}
