// common/dialog/wx/owner_centring.cpp
#include "common/dialog/wx/owner_centring.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace common::dialog::wx {

void centreOnOwnerOnceShown(wxTopLevelWindow& window) {
    window.CentreOnParent(wxBOTH);
    if (!window.GetParent())
        return;
    wxWeakRef<wxTopLevelWindow> shown(&window);
    window.CallAfter([shown] {
        if (shown)
            shown->CentreOnParent(wxBOTH);
    });
}

}  // namespace common::dialog::wx
