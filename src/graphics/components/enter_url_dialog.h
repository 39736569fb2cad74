// graphics/components/enter_url_dialog.h: the dialog that asks for the
// internet address of a picture.
#pragma once

#include "graphics/components/enter_url_dialog_base_fb.h"

namespace graphics::components {

/// Made on the stack or with `new` over a parent, run once with `run`.
/// Main thread only; raises nothing.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CEnterURLDialog : public CEnterURLDialogBaseFB {
public:
    explicit CEnterURLDialog(wxWindow* parent);

    /// Shows `text` and runs modally; on "&Ok" the field's text is copied
    /// back and the answer is true.
    bool run(wxString& text);

protected:
    void OnHelp(wxCommandEvent& event) override;
};

}  // namespace graphics::components
