// common/dialog/wx/status_layout.h: the layout that the status dialog and the
// status frame share: icon and text, progress gauge, centred Abort button.
#pragma once

#include "peru/i_signal.h"
#include "peru/p.h"

class wxButton;
class wxGauge;
class wxStaticBitmap;
class wxStaticText;
class wxWindow;

namespace common::dialog::wx {

/// The controls of a status window, owned by that window.
struct SStatusControls {
    wxStaticBitmap* icon;
    wxStaticText* label;
    wxGauge* gauge;
    wxButton* abortButton;
};

/// Gives `window` (already created) a white background and the status
/// layout as its sizer. The label reads "$-$StatusLabel" and the button
/// "Abort", both translated; the button starts disabled.
SStatusControls buildStatusLayout(wxWindow* window);

/// Shows the gauge with `showProgress`, the Abort button (enabled) with
/// `abortable`, hides the icon and lays `window` out; answers a new abort
/// signal when abortable, else null.
peru::P<peru::ISignal> applyStatusOptions(wxWindow* window, const SStatusControls& controls,
                                          bool showProgress, bool abortable);

/// Gives the gauge a new range and value 0, and shows it.
void restartGauge(wxWindow* window, wxGauge* gauge, int range);

}  // namespace common::dialog::wx
