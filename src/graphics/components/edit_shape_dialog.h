// graphics/components/edit_shape_dialog.h: the dialog that edits a shape's
// kind, pen, brush or gradient, transparency and corner radius, with a live
// preview on the editor's page.
#pragma once

#include <array>

#include "graphics/components/edit_shape_dialog_base_fb.h"
#include "graphics/free_forms.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_shape.h"
#include "peru/p.h"
#include "graphics_components_export.h"

class wxScrollEvent;

namespace graphics::components {

class CColorComboBox;
class CView;

/// Edits a copy of a shape shown in a preview view that takes over the
/// calling editor's page look around the edited element; `edit` writes the
/// changes into the caller's shape only on OK. Made, run once and destroyed
/// by the editor's command; main thread only; raises nothing of its own.
class GRAPHICS_COMPONENTS_EXPORT CEditShapeDialog : public CEditShapeDialogBaseFB {
public:
    /// `editor` (may be null) lends its surroundings of `element` to the
    /// preview.
    CEditShapeDialog(CGraphicElement* element, wxWindow* parent, CView* editor);
    ~CEditShapeDialog() override;

    /// Runs the dialog; on OK applies it to `shape` and answers true.
    bool edit(CGraphicShape& shape);
    bool Show(bool show = true) override;

    /// Sets the controls from `shape`; control events are ignored meanwhile.
    void loadFromShape(CGraphicShape& shape);
    /// Writes the controls' state into `shape`.
    void applyToShape(CGraphicShape& shape);

    CView* getPreviewForTesting() const { return m_preview; }
    CGraphicShape& getPreviewShapeForTesting() const { return *m_previewShape; }
    CColorComboBox* getPenComboForTesting() const { return m_penCombo; }
    CColorComboBox* getBrushCombosForTesting(int index) const { return m_brushCombos.at(index); }

protected:
    void OnHelp(wxCommandEvent& event) override;

private:
    void updateValueLabels();
    void updateCornerRadiusRow();
    void refreshPreview();
    /// The free form of the shape choice at `index` (3..6), null for 0..2.
    CFreeForm* freeFormOfChoice(int index) const;
    void OnSliderChanged(wxScrollEvent& event);
    void OnStyleChanged(wxCommandEvent& event);
    void OnShapeKindChanged(wxCommandEvent& event);
    void OnBrushColourChanged(wxCommandEvent& event);

    CView* m_preview = nullptr;
    CColorComboBox* m_penCombo = nullptr;
    std::array<CColorComboBox*, 2> m_brushCombos{};
    peru::P<CGraphicShape> m_previewShape;
    peru::P<CFreeForm> m_star;
    peru::P<CFreeForm> m_trapeze;
    peru::P<CFreeForm> m_triangle;
    peru::P<CFreeForm> m_parallelogram;
    peru::P<CGraphicDocument> m_previewDocument;
    peru::P<CGraphicElement> m_element;
    bool m_loading = false;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
