// common/dialog/wx/built_in_pictures.h: the pictures the shared dialogs carry
// in the program itself (the About dialog's dated pictures and the splash
// badge), as rows of red, green, blue and alpha bytes.
#pragma once

#include <cstdint>

#include <wx/bitmap.h>

#include "common_dialog_wx_export.h"

namespace common::dialog::wx {

constexpr int kDatedPictureWidth = 150;
constexpr int kDatedPictureHeight = 73;
constexpr int kDatedPictureCount = 4;
constexpr int kBadgeWidth = 194;
constexpr int kBadgeHeight = 60;

/// A bitmap with alpha of `width` x `height` pixels of four bytes each
/// (red, green, blue, alpha); every alpha is limited to 255 - `fade`.
COMMON_DIALOG_WX_EXPORT wxBitmap makeBuiltInPicture(int width, int height, int fade,
                                                    const uint8_t* pixels);

/// The pixels of the dated picture `index` (0 to 3), 150 x 73.
COMMON_DIALOG_WX_EXPORT const uint8_t* datedPicturePixels(int index);
/// The pixels of the splash badge, 194 x 60.
COMMON_DIALOG_WX_EXPORT const uint8_t* badgePixels();

}  // namespace common::dialog::wx
