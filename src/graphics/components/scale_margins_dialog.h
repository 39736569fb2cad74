// graphics/components/scale_margins_dialog.h: the dialog that edits an
// image's scale margins.
#pragma once

#include "graphics/components/four_number_form_fb.h"
#include "graphics/rect.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// Edits the four margins (pixels, 0..999) of an image's scale margins; the
/// factors stay. Row order Left, Top, Right, Bottom. Made, run once and destroyed
/// by the editor's command; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CScaleMarginsDialog : public CScaleMarginsDialogBaseFB {
public:
    explicit CScaleMarginsDialog(wxWindow* parent);

    bool editMargins(SMargins& margins);
    void loadValues(const SMargins& margins);
    void readValues(SMargins& margins) const;

protected:
    void OnHelp(wxCommandEvent& event) override;
};

}  // namespace graphics::components
