// common/components/wx/label_layout.h: the text layout of skinned controls:
// word wrapping into a width and the "&" mnemonic of a label.
#pragma once

#include <functional>

#include <wx/string.h>

#include "common_components_wx_export.h"

namespace common::components::wx {

/// Wraps `text` into lines narrower than `width`, measured by `measure`
/// (the pixel width of one line). Words are split at blanks, tabs and line
/// breaks and joined by one blank; a word wider than `width` keeps a line of
/// its own, whole. Text that fits is returned unchanged.
COMMON_COMPONENTS_WX_EXPORT wxString wrapLabel(const wxString& text, int width,
                                               const std::function<int(const wxString&)>& measure);

/// A label with its mnemonic removed: every "&" goes, and `mnemonicIndex`
/// is the position of the character that followed the first one (-1 when
/// there is none).
struct SMnemonicLabel {
    wxString text;
    int mnemonicIndex = -1;
};
COMMON_COMPONENTS_WX_EXPORT SMnemonicLabel splitMnemonic(const wxString& label);

}  // namespace common::components::wx
