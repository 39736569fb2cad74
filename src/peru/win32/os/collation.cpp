// peru/win32/os/collation.cpp: wcscoll over UTF-32 text.
#include "peru/win32/os/collation.h"

#include <cwchar>

namespace peru::win32::os {

// The casts below hand the same memory to wcscoll without converting it, so each element must have
// exactly the width of a wchar_t.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wide characters are UTF-32 on this platform");

int collateCodePoints(const uint32_t* first, const uint32_t* second) {
    return std::wcscoll(reinterpret_cast<const wchar_t*>(first),
                        reinterpret_cast<const wchar_t*>(second));
}

}  // namespace peru::win32::os
