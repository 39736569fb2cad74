// peru/case_tables.h: simple lower- and upper-case mapping of code points.
// This version folds ASCII only; it is replaced by the generated tables.
#pragma once

#include <cstdint>

namespace peru {

/// The simple lower-case form of `c`; values without one (negative ones
/// included) are answered unchanged.
inline int32_t toLowerCaseChar(int32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

/// The simple upper-case form of `c`; values without one are answered
/// unchanged.
inline int32_t toUpperCaseChar(int32_t c) {
    return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
}

}  // namespace peru
