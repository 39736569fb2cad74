// peru/array_sort.h: sorting of the array objects: an in-place heap sort
// over callers' compare and swap functions, so that it serves any element
// store, and the natural order of elements by `IComparable`.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru {

class IBase;

/// The order of `sort(ascending)`: ascending, a null element comes before
/// any other and two nulls are equal, otherwise `first`'s `compareTo` of
/// `second` decides; descending is the opposite order, nulls last. Raises
/// `CCastError` for a non-null element without an `IComparable` part.
PERU_EXPORT int compareForSort(const IBase* first, const IBase* second, bool ascending);

/// Sorts the `count` elements of a store ascending in place. `compare(i, j)`
/// answers negative, zero or positive as element i sorts before, with or
/// after element j; `swap(i, j)` exchanges them. Not stable. An exception of
/// `compare` passes to the caller and leaves every element in the store, in
/// some order.
template <class Compare, class Swap>
void heapSort(int32_t count, Compare&& compare, Swap&& swap) {
    // Moves element `root` down until it is not smaller than its children,
    // within the first `end` elements (a max-heap).
    auto siftDown = [&](int32_t root, int32_t end) {
        for (;;) {
            int64_t child = 2 * static_cast<int64_t>(root) + 1;
            if (child >= end)
                return;
            int32_t larger = static_cast<int32_t>(child);
            if (child + 1 < end && compare(larger, larger + 1) < 0)
                ++larger;
            if (compare(root, larger) >= 0)
                return;
            swap(root, larger);
            root = larger;
        }
    };
    for (int32_t start = count / 2 - 1; start >= 0; --start)
        siftDown(start, count);
    for (int32_t end = count - 1; end > 0; --end) {
        swap(0, end);
        siftDown(0, end);
    }
}

}  // namespace peru
