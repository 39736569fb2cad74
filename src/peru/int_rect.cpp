// peru/int_rect.cpp: overlap and intersection of integer rectangles.
#include "peru/int_rect.h"

#include <algorithm>

namespace peru {

bool rectsOverlap(const SIntRect& a, const SIntRect& b) {
    // In 64 bits, so that edges near the limits of int32 do not wrap.
    auto end = [](int32_t start, int32_t extent) { return int64_t{start} + extent; };
    return a.x < end(b.x, b.width) && b.x < end(a.x, a.width) && a.y < end(b.y, b.height) &&
           b.y < end(a.y, a.height) && a.width > 0 && a.height > 0 && b.width > 0 &&
           b.height > 0;
}

SIntRect intersectRects(const SIntRect& a, const SIntRect& b) {
    int64_t left = std::max(a.x, b.x);
    int64_t top = std::max(a.y, b.y);
    int64_t right = std::min(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    int64_t bottom = std::min(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    if (right - left <= 0 || bottom - top <= 0)
        return SIntRect{};
    return SIntRect{static_cast<int32_t>(left), static_cast<int32_t>(top),
                    static_cast<int32_t>(right - left), static_cast<int32_t>(bottom - top)};
}

}  // namespace peru
