// common/anvil/wx/medium_groups.h: which kinds of medium the library's
// medium codes are.
#pragma once

#include <cstdint>

namespace common::anvil::wx {

/// Negative codes belong to no group.
inline bool isCDMedium(int32_t m) { return m >= 1 && m <= 3; }
inline bool isDVDMedium(int32_t m) { return m >= 4 && m <= 11; }
inline bool isDualLayerDVDMedium(int32_t m) { return m == 10 || m == 11; }
inline bool isBlurayMedium(int32_t m) { return m >= 12 && m <= 14; }
inline bool isRewritableMedium(int32_t m) {
    return m == 3 || m == 5 || m == 7 || m == 9 || m == 14;
}

}  // namespace common::anvil::wx
