// peru/wxutil/owner_centring.cpp
#include "peru/wxutil/owner_centring.h"

#include <functional>
#include <memory>

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace wxutil {

namespace {

/// The step aside by which a move is made even to where the toolkit believes
/// the window is already.
const wxPoint kNudge(1, 0);

/// Moves `window` over its owner even where the toolkit believes it is there
/// already: it may not have heard where the manager put the window.
void moveOverOwner(wxTopLevelWindow& window) {
    window.CentreOnParent(wxBOTH);
    const wxPoint place = window.GetPosition();
    window.Move(place + kNudge);
    window.Move(place);
}

/// Whether the window stands where it was centred: the manager confirms both
/// moves one after the other, and the toolkit may tell a size between them.
bool whereCentred(const wxTopLevelWindow& window, const wxPoint& placed) {
    const wxPoint position = window.GetPosition();
    return position == placed || position == placed + kNudge;
}

/// Centres the hidden window on its owner now and at each change of its size
/// before it is shown, its size marked as set each time: the toolkit shows a
/// window of an unset size only after asking the manager for the frame's size,
/// through a window it makes for the asking, and that window is mapped where
/// it was made, at the screen's corner, the place and size given before lost.
void placeBeforeShown(wxTopLevelWindow& window) {
    window.SetClientSize(window.GetClientSize());
    window.CentreOnParent(wxBOTH);
    wxWeakRef<wxTopLevelWindow> hidden(&window);
    window.Bind(wxEVT_SIZE, [hidden](wxSizeEvent& event) {
        event.Skip();
        if (hidden && !hidden->IsShown()) {
            hidden->SetClientSize(hidden->GetClientSize());
            hidden->CentreOnParent(wxBOTH);
        }
    });
}

/// Centres the window on its owner, and again whenever the owner moves or
/// changes size, or the window changes size, while the window stands where it
/// was last centred: a window manager may place a restored owner only after
/// the window was centred on its earlier place. Once the person has moved the
/// window it stays where they put it. The owner forgets the window when it goes. Answers the
/// centring, for the moments the window is shown and first active.
std::function<void()> centreWhileOwnerSettles(wxTopLevelWindow& window, wxWindow& owner) {
    wxWeakRef<wxTopLevelWindow> shown(&window);
    wxWeakRef<wxWindow> weakOwner(&owner);
    auto placed = std::make_shared<wxPoint>(wxDefaultPosition);
    std::function<void()> centre = [shown, placed] {
        if (!shown)
            return;
        moveOverOwner(*shown);
        *placed = shown->GetPosition();
    };
    // Kept at one address, by which the owner unbinds it again.
    auto follow = std::make_shared<std::function<void(wxEvent&)>>(
        [shown, placed, centre](wxEvent& event) {
            event.Skip();
            if (shown && shown->IsShown() && whereCentred(*shown, *placed))
                shown->CallAfter(centre);
        });
    owner.Bind(wxEVT_MOVE, *follow);
    owner.Bind(wxEVT_SIZE, *follow);
    // The toolkit may tell the window's own size only after it was first centred, on a
    // size it had before; it is centred again for the size it takes.
    window.Bind(wxEVT_SIZE, *follow);
    window.Bind(wxEVT_DESTROY, [weakOwner, follow](wxWindowDestroyEvent& event) {
        event.Skip();
        if (weakOwner) {
            weakOwner->Unbind(wxEVT_MOVE, *follow);
            weakOwner->Unbind(wxEVT_SIZE, *follow);
        }
    });
    return centre;
}

}  // namespace

void centreOnOwnerOnceShown(wxTopLevelWindow& window) {
    placeBeforeShown(window);
    if (!window.GetParent())
        return;
    wxWeakRef<wxTopLevelWindow> shown(&window);
    const std::function<void()> again = centreWhileOwnerSettles(window, *window.GetParent());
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

}  // namespace wxutil
