// peru/array_sort.cpp: the natural order of array elements.
#include "peru/array_sort.h"

#include "peru/cast.h"
#include "peru/i_comparable.h"

namespace peru {

int compareForSort(const IBase* first, const IBase* second, bool ascending) {
    int order;
    if (!first || !second) {
        order = (first ? 1 : 0) - (second ? 1 : 0);
    } else {
        // Both casts raise, so that any element without an order is reported
        // whichever side of a comparison it falls on.
        IComparable* left = cast<IComparable>(const_cast<IBase*>(first));
        IComparable* right = cast<IComparable>(const_cast<IBase*>(second));
        int result = left->compareTo(right);
        order = result < 0 ? -1 : (result > 0 ? 1 : 0);
    }
    return ascending ? order : -order;
}

}  // namespace peru
