// common/dialog/wx/dialog_labels.h: the translation of a fixed label of the
// dialog layouts.
#pragma once

#include <wx/string.h>

namespace common::dialog::wx {

/// The toolkit language manager's text for "id:" + `label`, else `label`.
wxString translateLabel(const wxString& label);

}  // namespace common::dialog::wx
