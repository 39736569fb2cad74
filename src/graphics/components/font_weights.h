// graphics/components/font_weights.h: how the dialogs read a text style's
// weight and shape for their Bold check marks and font labels.
#pragma once

#include <wx/font.h>

namespace graphics::components {

/// Older stored rich text writes bold as the weight 92; the toolkit's own
/// bold is 700.
inline bool isBoldWeight(int weight) {
    constexpr int kLegacyBold = 92;
    return weight == wxFONTWEIGHT_BOLD || weight == kLegacyBold;
}

}  // namespace graphics::components
