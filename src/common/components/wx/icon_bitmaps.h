// common/components/wx/icon_bitmaps.h: icons of the icon factory drawn into
// the small bitmaps of the file list and the quick navigator, with the
// native check box in front where one is wanted.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "common_components_wx_export.h"

class wxWindow;

namespace peru {
class IIcon;
}

namespace common::components::wx {

/// Check flags of `drawIconBitmap`: no box, and the three boxes (partly
/// checked is checked and disabled).
enum ECheckBoxFlags : int {
    kNoCheckBox = -1,
    kCheckBoxUnchecked = 0,
    kCheckBoxChecked = 0x40,
    kCheckBoxPartlyChecked = 0x41,
};

/// A bitmap of `width` x 16 pixels filled with `background`: a native
/// check box of `window`'s look at (0, 0, 16, 16) unless `checkFlags` is
/// `kNoCheckBox`, then the icon (null, or one without pixels: none) at x 16
/// on a 32-pixel bitmap and at x 0 otherwise, blended by its alpha. GUI
/// thread only.
COMMON_COMPONENTS_WX_EXPORT wxBitmap drawIconBitmap(wxWindow* window, peru::IIcon* icon, int width,
                                                    int checkFlags, const wxColour& background);

}  // namespace common::components::wx
