// graphics/components/i_dialog_provider.h: the host application's file-open
// dialog service.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "peru/i_base.h"

class wxWindow;

namespace graphics::components {

/// Shows a file-open dialog of the host application. Installed into `CApp`
/// by the host; main thread only.
class IDialogProvider : public virtual peru::IBase {
public:
    /// Fills `paths` with the chosen files (empty when cancelled) and answers
    /// whether something was chosen. `filter` is a toolkit wildcard
    /// ("Pictures|*.png;*.jpg"); `startPath` names the folder or the file to
    /// start at, may be empty; `flags` and `context` are the host's own.
    virtual bool showFileDialog(wxArrayString& paths, wxWindow* parent, const wxString& title,
                                const wxString& filter, const wxString& startPath, bool multiple,
                                long flags, const wxString& context) = 0;
};

}  // namespace graphics::components
