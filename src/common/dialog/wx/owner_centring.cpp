// common/dialog/wx/owner_centring.cpp
#include "common/dialog/wx/owner_centring.h"

#include <memory>

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace common::dialog::wx {

namespace {

/// Moves `window` over its owner even where the toolkit believes it is there
/// already: it may not have heard where the manager put the window.
void moveOverOwner(wxTopLevelWindow& window) {
    window.CentreOnParent(wxBOTH);
    const wxPoint place = window.GetPosition();
    window.Move(place + wxPoint(1, 0));
    window.Move(place);
}

}  // namespace

void centreOnOwnerOnceShown(wxTopLevelWindow& window) {
    window.CentreOnParent(wxBOTH);
    if (!window.GetParent())
        return;
    wxWeakRef<wxTopLevelWindow> shown(&window);
    const auto again = [shown] {
        if (shown)
            moveOverOwner(*shown);
    };
    window.CallAfter(again);
    // The toolkit tells of a window it shows, and of its first activation,
    // once the manager has mapped it; by the activation it knows the size.
    window.Bind(wxEVT_SHOW, [shown, again](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown() && shown)
            shown->CallAfter(again);
    });
    auto activated = std::make_shared<bool>(false);
    window.Bind(wxEVT_ACTIVATE, [shown, again, activated](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && shown && !*activated) {
            *activated = true;
            shown->CallAfter(again);
        }
    });
}

}  // namespace common::dialog::wx
