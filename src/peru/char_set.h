// peru/char_set.h: the character-set argument of the string operations.
#pragma once

#include <cstdint>

namespace peru {

/// A set of characters given as an array of `T`: `char16_t` (UTF-16 units,
/// decoded as UTF-16), `unsigned char` (Latin-1) or `uint32_t` (code points).
/// `count` -1 means the set ends at its first zero element; the first
/// operation that reads such a set counts it and stores the count back, so a
/// set shared between threads must be counted (or given its count) first.
/// The set does not own its elements.
template <class T>
struct TCharSet {
    const T* chars = nullptr;
    int32_t count = -1;

    TCharSet() = default;
    TCharSet(const T* elements, int32_t elementCount = -1) : chars(elements), count(elementCount) {}
};

}  // namespace peru
