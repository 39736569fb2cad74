// common/components/wx/bitmap_control_state.h: the settings of one visual
// state of a skinned control and their merge with a fallback state.
#pragma once

#include <cstdint>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "common_components_wx_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace common::components::wx {

/// Icon alignment bits; the rest of an alignment value is dropped.
enum EIconAlignment : uint32_t {
    kIconCentreHorizontal = 0x100,
    kIconRight = 0x200,
    kIconBottom = 0x400,
    kIconCentreVertical = 0x800,
    kIconAlignmentMask = 0xf00,
};

/// One state's background, text, font, colour, margins and icon. Null
/// bitmaps, empty text, null font and colour, -1 point components and a zero
/// alignment mean "not set". Made with `newObject` by the state manager (or
/// by `mergedWith`) and shared through `P`; owned bitmaps are deleted with
/// the state or when replaced. Main thread only; raises nothing.
class COMMON_COMPONENTS_WX_EXPORT CBitmapControlState : public peru::CObject {
public:
    CBitmapControlState();
    ~CBitmapControlState() override;
    CBitmapControlState(const CBitmapControlState&) = delete;
    CBitmapControlState& operator=(const CBitmapControlState&) = delete;

    /// A new state copied from this one (bitmaps shared, not owned) whose
    /// unset settings come from `other`. With `textDecides`, a state that
    /// ends up without text takes no font, colour or margins from `other`,
    /// and takes its icon offset and alignment only along with an icon.
    virtual peru::P<CBitmapControlState> mergedWith(const CBitmapControlState& other,
                                                    bool textDecides) const;

    void setBackground(wxBitmap* bitmap, bool owned);
    void setIcon(wxBitmap* bitmap, bool owned);

    wxBitmap* background() const { return m_background; }
    wxBitmap* icon() const { return m_icon; }

    wxString text;
    wxFont font = wxNullFont;
    wxColour colour = wxNullColour;
    wxPoint marginLeftTop{-1, -1};
    wxPoint marginRightBottom{-1, -1};
    wxPoint iconOffset{-1, -1};
    uint32_t iconAlignment = 0;
    wxSize cachedSize{0, 0};

private:
    wxBitmap* m_background = nullptr;
    bool m_ownsBackground = false;
    wxBitmap* m_icon = nullptr;
    bool m_ownsIcon = false;
};

}  // namespace common::components::wx
