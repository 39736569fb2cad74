// med/widgets/clickable_static_bitmap.h: a picture control that behaves like a
// button: a left press becomes a button command for its parent. On GTK the
// native static bitmap gets no mouse events, so it is the generic one.
#pragma once

#include <wx/generic/statbmpg.h>

#include "med_export.h"

class wxMouseEvent;

namespace med {

/// Made by the layout loader by its class name "CClickableStaticBitmap"
/// (default constructor, then `Create`) or directly; owned by its parent.
/// A left press queues `wxEVT_BUTTON` with the control's id and the control
/// as its object on the parent (nothing without a parent); the press itself
/// goes no further. Main thread only; raises nothing.
class MED_EXPORT CClickableStaticBitmap : public wxGenericStaticBitmap {
public:
    CClickableStaticBitmap() = default;
    CClickableStaticBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                           const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = 0,
                           const wxString& name = wxString::FromAscii(wxStaticBitmapNameStr))
        : wxGenericStaticBitmap(parent, id, bitmap, position, size, style, name) {}

private:
    void onLeftDown(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CClickableStaticBitmap);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace med
