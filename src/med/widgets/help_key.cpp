// med/widgets/help_key.cpp
#include "med/widgets/help_key.h"

#include <wx/accel.h>
#include <wx/window.h>

namespace med {

// Installs a one-entry accelerator table that turns an unmodified F1 into a command with the given
// id.
void bindHelpKey(wxWindow& window, int helpButtonId) {
    wxAcceleratorEntry help(wxACCEL_NORMAL, WXK_F1, helpButtonId);
    window.SetAcceleratorTable(wxAcceleratorTable(1, &help));
}

}  // namespace med
