// peru/array_store.h: operations on the element store that the array of
// changeable elements and the array of constant elements share.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/array_sort.h"
#include "peru/p.h"
#include "peru/simple_array.h"

namespace peru {

/// Heap-sorts a store of strong pointers; `compare(a, b)` takes two elements.
template <class Ptr, class Compare> void sortStore(TSimpleArray<Ptr>& items, Compare&& compare) {
    heapSort(
        items.getCount(), [&](int32_t i, int32_t j) { return compare(items.get(i), items.get(j)); },
        [&](int32_t i, int32_t j) {
            Ptr held = items.get(i);
            items.set(i, items.get(j));
            items.set(j, held);
        });
}

/// Takes exactly `count` elements of type `Ptr` from the enumerator
/// `elements`; one that runs out early raises `CEndOfEnumError` before the
/// array has changed.
template <class Ptr, class Enum> std::vector<Ptr> takeElements(Enum* elements, int32_t count) {
    std::vector<Ptr> taken;
    for (int32_t i = 0; i < count; ++i) {
        Ptr element;
        elements->next(element);
        taken.push_back(std::move(element));
    }
    return taken;
}

/// The elements of the array `other`, in order, as strong pointers `Ptr`.
template <class Ptr, class Array> std::vector<Ptr> copyElements(Array* other) {
    int32_t count = other->getCount();
    std::vector<Ptr> copied;
    copied.reserve(count > 0 ? count : 0);
    for (int32_t i = 0; i < count; ++i)
        copied.emplace_back(other->get(i));
    return copied;
}

/// Puts `elements` at `index` (-1: the end) in one growth.
template <class Ptr>
void insertIntoStore(TSimpleArray<Ptr>& items, int32_t index, const std::vector<Ptr>& elements) {
    if (index == -1)
        index = items.getCount();
    int32_t count = static_cast<int32_t>(elements.size());
    items.makeRoom(index, count);
    for (int32_t i = 0; i < count; ++i)
        items.set(index + i, elements[i]);
}

}  // namespace peru
