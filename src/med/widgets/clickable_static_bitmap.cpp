// med/widgets/clickable_static_bitmap.cpp: the press that becomes a button command.
#include "med/widgets/clickable_static_bitmap.h"

namespace med {

wxIMPLEMENT_DYNAMIC_CLASS(CClickableStaticBitmap, wxGenericStaticBitmap);

wxBEGIN_EVENT_TABLE(CClickableStaticBitmap, wxGenericStaticBitmap)
    EVT_LEFT_DOWN(CClickableStaticBitmap::onLeftDown)
wxEND_EVENT_TABLE()

void CClickableStaticBitmap::onLeftDown(wxMouseEvent&) {
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // Queued: the parent's handlers run after this press handler returned.
    parent->GetEventHandler()->AddPendingEvent(click);
}

}  // namespace med
