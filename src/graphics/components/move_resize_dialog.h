// graphics/components/move_resize_dialog.h: the dialog that edits the
// selection's position and size.
#pragma once

#include "graphics/components/four_number_form_fb.h"
#include "graphics/rect.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// Edits a rectangle (left, top, width, height): unit mode 0 in the user's
/// length unit (values are millimetres), 1 in pixels, any other mode leaves
/// the fields empty and the rectangle alone. Values are clamped to 0..999
/// in the shown unit. Made, run once and destroyed by the editor's command;
/// main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CMoveResizeDialog : public CMoveResizeDialogBaseFB {
public:
    explicit CMoveResizeDialog(wxWindow* parent);

    /// Runs the dialog; on OK writes the values back into `rect` and answers
    /// true.
    bool editRect(int unitMode, SRect& rect);
    void loadValues(const SRect& rect);
    void readValues(SRect& rect) const;

protected:
    void OnHelp(wxCommandEvent& event) override;

private:
    int m_unitMode = 0;
};

}  // namespace graphics::components
