// peru/size.h: a width and a height in pixels.
#pragma once

#include <cstdint>

namespace peru {

struct CSize {
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const CSize& a, const CSize& b) {
        return a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
};

}  // namespace peru
