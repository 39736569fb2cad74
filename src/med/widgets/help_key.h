// med/widgets/help_key.h: F1 as the key of a window's Help button.
#pragma once

#include "med_export.h"

class wxWindow;

namespace med {

/// Makes F1, pressed anywhere inside `window`, click the button `helpButtonId`: the toolkit
/// sends an accelerator that no menu takes on as that button's click. Replaces the window's
/// accelerator table. Main thread only.
MED_EXPORT void bindHelpKey(wxWindow& window, int helpButtonId);

}  // namespace med
