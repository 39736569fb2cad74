// peru/text_list.h: the text-list argument of the string operations.
#pragma once

#include <cstdint>

namespace peru {

class IString;

/// A list of texts given as an array of `T`: `const char16_t*` (UTF-16),
/// `const char*` (read as Latin-1) or `const IString*`. The elements must not
/// be null; `count` -1 means the list ends at its first null element, and the
/// first operation that reads such a list counts it and stores the count
/// back. The list does not own its elements.
template <class T>
struct TTextList {
    const T* items = nullptr;
    int32_t count = -1;

    TTextList() = default;
    TTextList(const T* elements, int32_t elementCount = -1)
        : items(elements), count(elementCount) {}
};

}  // namespace peru
