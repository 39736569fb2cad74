// peru/gui/layout_size.h: a size request of a layout item, with a flag per
// dimension telling whether it is settled.
#pragma once

#include <cstdint>

namespace peru::gui {

/// Kinds of size request: 0 minimum, 1 preferred, 2 maximum. -1 in a
/// dimension means unbounded; a clear set flag means that the dimension is
/// still open and may be filled in from a computed request.
struct SLayoutSize {
    int32_t width = 0;
    int32_t height = 0;
    bool widthSet = false;
    bool heightSet = false;

    friend bool operator==(const SLayoutSize& a, const SLayoutSize& b) {
        return a.width == b.width && a.height == b.height && a.widthSet == b.widthSet &&
               a.heightSet == b.heightSet;
    }
    friend bool operator!=(const SLayoutSize& a, const SLayoutSize& b) { return !(a == b); }
};

}  // namespace peru::gui
