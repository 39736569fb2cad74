// graphics/components/edit_shape_dialog_base_fb.h: the laid-out form of the
// shape dialog, with placeholder labels.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "graphics_components_export.h"

class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxSlider;
class wxStaticBitmap;
class wxStaticText;

namespace graphics::components {

/// The controls of the shape dialog: seven shape choices with pictures,
/// pen and brush panels with their "no" boxes, the transparency and
/// corner-radius sliders, the preview panel and Help, OK and Abort. Help
/// clicks go to `OnHelp`, which skips the event here. A window owned by its
/// parent; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CEditShapeDialogBaseFB : public wxDialog {
public:
    static constexpr int kFirstShapeId = 1000;
    static constexpr int kNoPenId = 1007;
    static constexpr int kNoBrushId = 1008;

    CEditShapeDialogBaseFB(wxWindow* parent, const wxSize& size);
    ~CEditShapeDialogBaseFB() override;

protected:
    virtual void OnHelp(wxCommandEvent& event);

    std::array<wxRadioButton*, 7> m_shapeRadios{};
    std::array<wxStaticBitmap*, 7> m_shapePictures{};
    wxStaticText* m_pChangePenLabel = nullptr;
    wxPanel* m_pPenPanel = nullptr;
    wxCheckBox* m_pNoPenCheckbox = nullptr;
    wxStaticText* m_pChangeBrushLabel = nullptr;
    wxPanel* m_pBrushPanel = nullptr;
    wxCheckBox* m_pNoBrushCheckbox = nullptr;
    wxStaticText* m_pTransparencyLabel = nullptr;
    wxSlider* m_pTransparencySlider = nullptr;
    wxStaticText* m_pTransparencyValueLabel = nullptr;
    wxStaticText* m_pCornerRadiusLabel = nullptr;
    wxSlider* m_pCornerRadiusSlider = nullptr;
    wxStaticText* m_pCornerRadiusValueLabel = nullptr;
    wxPanel* m_pPreviewPanel = nullptr;
    wxButton* m_pHelpButton = nullptr;
    wxButton* m_pOKButton = nullptr;
    wxButton* m_pAbortButton = nullptr;
};

}  // namespace graphics::components
