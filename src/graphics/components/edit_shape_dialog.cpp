// graphics/components/edit_shape_dialog.cpp
#include "graphics/components/edit_shape_dialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "graphics/components/app.h"
#include "graphics/components/color_combo_box.h"
#include "graphics/components/view.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// The event table below repeats the three combo ids as plain numbers, so both places must change
// together.
constexpr int kPenComboId = 1102;
constexpr int kFirstBrushComboId = 1100;
constexpr int kSecondBrushComboId = 1101;
constexpr int kRoundedRectangleChoice = 1;
constexpr int kFirstFreeFormChoice = 3;

/// The shape kind of each choice; choices 3 to 6 are free forms.
int kindOfChoice(int index) {
    // Choices 0 to 2 serve directly as shape type numbers, so 1 stays 1, while 5 gives `FreeForm`.
    // Which free form is meant comes from `freeFormOfChoice`.
    return index < kFirstFreeFormChoice ? index : CGraphicShape::FreeForm;
}

wxColour withAlpha(const wxColour& colour, int alpha) {
    return wxColour(colour.Red(), colour.Green(), colour.Blue(),
                    static_cast<unsigned char>(alpha));
}

}  // namespace

// The scroll entry takes any id and so serves both sliders. The radio range 1000 to 1006 covers
// the seven ids the base form counts up from `kFirstShapeId`. The first brush combo has a handler
// of its own, while the second shares the plain style handler.
wxBEGIN_EVENT_TABLE(CEditShapeDialog, CEditShapeDialogBaseFB)
    EVT_COMMAND_SCROLL(wxID_ANY, CEditShapeDialog::OnSliderChanged)
    EVT_CHECKBOX(CEditShapeDialogBaseFB::kNoPenId, CEditShapeDialog::OnStyleChanged)
    EVT_CHECKBOX(CEditShapeDialogBaseFB::kNoBrushId, CEditShapeDialog::OnStyleChanged)
    EVT_COMMAND_RANGE(1000, 1006, wxEVT_RADIOBUTTON, CEditShapeDialog::OnShapeKindChanged)
    EVT_COMBOBOX(1100, CEditShapeDialog::OnBrushColourChanged)
    EVT_COMBOBOX(1101, CEditShapeDialog::OnStyleChanged)
    EVT_COMBOBOX(1102, CEditShapeDialog::OnStyleChanged)
wxEND_EVENT_TABLE()

CEditShapeDialog::CEditShapeDialog(CGraphicElement* element, wxWindow* parent, CView* editor)
    : CEditShapeDialogBaseFB(parent, wxSize(576, 390)) {
    auto text = [](const char* key, const char* english) {
        return wxutil::localizeWx(peru::String(key), peru::String(english));
    };
    SetTitle(text("CEditShapeDialog.Title", "Edit shape"));
    // The base form leaves the preview, pen and brush panels empty but gives each a sizer, which
    // the `GetSizer` calls in this constructor rely on.
    m_preview = new CView(m_pPreviewPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    m_pPreviewPanel->GetSizer()->Add(m_preview, 1, wxALL | wxEXPAND, 5);
    m_pPreviewPanel->Layout();

    m_pOKButton->SetLabel(text("CEditShapeDialog.OK", "OK"));
    m_pAbortButton->SetLabel(text("CEditShapeDialog.Abort", "Abort"));
    m_pChangePenLabel->SetLabel(text("CEditShapeDialog.Pen", "Pen:"));
    m_pChangeBrushLabel->SetLabel(text("CEditShapeDialog.Brush", "Brush:"));
    m_pTransparencyLabel->SetLabel(text("CEditShapeDialog.Transparency", "Transparency:"));
    m_pCornerRadiusLabel->SetLabel(text("CEditShapeDialog.CornerRadius", "Corner radius:"));
    m_pNoBrushCheckbox->SetLabel(text("CEditShapeDialog.NoBrush", "No brush"));
    m_pNoPenCheckbox->SetLabel(text("CEditShapeDialog.NoPen", "No pen"));
    m_pHelpButton->SetLabel(text("CEditShapeDialog.Help", "Help"));
    m_pHelpButton->Show(getApp()->hasHelp());

    // Replaces the 0 to 100 ranges of the base form. Transparency is counted in alpha steps, so
    // its range must stay 0 to 255 for the conversions in `loadFromShape` and `applyToShape`.
    m_pCornerRadiusSlider->SetRange(0, 20);
    m_pTransparencySlider->SetRange(0, 255);

    // The four forms must exist before the picture loop below, which gets them through
    // `freeFormOfChoice`. `loadFromShape` also reads their names without a null check.
    m_star = CFreeFormStar::create();
    m_trapeze = CFreeFormTrapeze::create();
    m_triangle = CFreeFormTriangle::create();
    m_parallelogram = CFreeFormParallelogram::create();

    peru::P<CSkinManager> skins = getSkinManager();
    // Read once before any picture is set, since setting a bitmap can resize the control. All
    // seven icons are thus requested in the same size.
    const wxSize pictureSize = m_shapePictures[0]->GetSize();
    for (int i = 0; i < 7; ++i) {
        if (wxBitmap* picture = skins->getShapeIconBitmap(pictureSize.x, pictureSize.y,
                                                          kindOfChoice(i), freeFormOfChoice(i)))
            m_shapePictures[i]->SetBitmap(*picture);
    }

    m_penCombo = new CColorComboBox(m_pPenPanel, kPenComboId);
    m_pPenPanel->GetSizer()->Add(m_penCombo, 0, wxEXPAND, 0);
    m_brushCombos[0] = new CColorComboBox(m_pBrushPanel, kFirstBrushComboId);
    m_pBrushPanel->GetSizer()->Add(m_brushCombos[0], 0, wxEXPAND, 0);
    m_brushCombos[1] = new CColorComboBox(m_pBrushPanel, kSecondBrushComboId);
    m_pBrushPanel->GetSizer()->Add(m_brushCombos[1], 0, wxEXPAND | wxTOP, 5);
    // GTK's controls are taller than the form was laid out for: grow to fit.
    const wxSize best = GetBestSize();
    // Each dimension can only grow: a best size of 600 by 350 against a current 576 by 390 gives
    // 600 by 390.
    SetSize(wxSize(std::max(GetSize().x, best.x), std::max(GetSize().y, best.y)));
    Layout();
    updateValueLabels();

    m_element = element;
    m_previewDocument = CGraphicDocument::create();
    m_previewShape = peru::newObject<CGraphicShape>();
    // The preview document shows this one shape for the dialog's whole life; `refreshPreview`
    // changes it in place instead of adding another.
    m_previewDocument->add(m_previewShape.get());

    wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, m_pHelpButton->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &f1));

    if (editor)
        m_preview->copyFrom(*editor, element);
}

CEditShapeDialog::~CEditShapeDialog() = default;

bool CEditShapeDialog::Show(bool show) { return wxDialog::Show(show); }

CFreeForm* CEditShapeDialog::freeFormOfChoice(int index) const {
    // The numbers must match the order of the radio buttons and pictures, which use the same
    // index. Note that the parallelogram comes before the triangle here.
    switch (index) {
    case 3:
        return m_star.get();
    case 4:
        return m_trapeze.get();
    case 5:
        return m_parallelogram.get();
    case 6:
        return m_triangle.get();
    default:
        return nullptr;
    }
}

bool CEditShapeDialog::edit(CGraphicShape& shape) {
    // The copy comes before `loadFromShape`, which then writes the control values over it.
    // Properties without a control, such as the pen width, are therefore not taken from the
    // controls. The caller's shape is only read until the dialog ends with OK; any other result
    // leaves it as it was.
    m_previewShape->copyFrom(&shape);
    m_preview->setDocument(m_previewDocument.get());
    loadFromShape(shape);
    Centre(wxBOTH);
    if (ShowModal() != wxID_OK)
        return false;
    applyToShape(shape);
    return true;
}

void CEditShapeDialog::loadFromShape(CGraphicShape& shape) {
    // While this is set the control handlers return at once, so a half-filled form is not written
    // to the preview. The labels, preview and corner row are therefore updated by hand further
    // down.
    m_loading = true;
    m_preview->setViewArea(shape.getBoundingRect());
    const int kind = shape.getShapeType();
    CFreeForm* form = shape.getFreeForm().get();
    for (int i = 0; i < 7; ++i) {
        bool chosen = false;
        // Free forms are compared by name, because the shape may hold a different object from the
        // dialog's own four. A free form with an unknown name, or none, matches no choice.
        if (i < kFirstFreeFormChoice)
            chosen = kind == i;
        else
            chosen = kind == CGraphicShape::FreeForm && form &&
                     form->getName() == freeFormOfChoice(i)->getName();
        m_shapeRadios[i]->SetValue(chosen);
    }
    m_pCornerRadiusSlider->SetValue(static_cast<int>(shape.getCornerRadius()));
    m_pNoPenCheckbox->SetValue(shape.getPen().GetStyle() == wxPENSTYLE_TRANSPARENT);
    m_pNoBrushCheckbox->SetValue(shape.getBrush().GetStyle() == wxBRUSHSTYLE_TRANSPARENT);
    m_penCombo->selectColour(shape.getPen().GetColour());
    const SFill& gradient = shape.getGradient();
    // Without a gradient both combos get the brush colour. `applyToShape` then finds two equal
    // colours and sets no gradient, so the plain fill survives a round trip.
    if (gradient.ok) {
        m_brushCombos[0]->selectColour(gradient.startColour);
        m_brushCombos[1]->selectColour(gradient.endColour);
    } else {
        m_brushCombos[0]->selectColour(shape.getBrush().GetColour());
        m_brushCombos[1]->selectColour(shape.getBrush().GetColour());
    }
    // The slider runs opposite to alpha: a brush alpha of 205 puts it at 50, and `applyToShape`
    // turns 50 back into 205.
    m_pTransparencySlider->SetValue(255 - shape.getBrush().GetColour().Alpha());
    updateValueLabels();
    applyToShape(*m_previewShape);
    m_preview->Refresh();
    updateCornerRadiusRow();
    m_loading = false;
}

void CEditShapeDialog::applyToShape(CGraphicShape& shape) {
    for (int i = 0; i < 7; ++i) {
        // If no radio button is set, the shape keeps its kind and free form. For choices 0 to 2
        // `freeFormOfChoice` answers null, which clears the form.
        if (!m_shapeRadios[i]->GetValue())
            continue;
        shape.setShapeType(kindOfChoice(i));
        shape.setFreeForm(freeFormOfChoice(i));
    }
    if (shape.getShapeType() != CGraphicShape::FreeForm)
        shape.setFreeForm(nullptr);
    shape.setCornerRadius(m_pCornerRadiusSlider->GetValue());
    // One alpha value serves the pen, the brush and both gradient colours.
    const int alpha = 255 - m_pTransparencySlider->GetValue();
    const wxColour c1 = m_brushCombos[0]->getColour();
    const wxColour c2 = m_brushCombos[1]->getColour();
    const wxColour cp = m_penCombo->getColour();
    const wxPenStyle penStyle =
        m_pNoPenCheckbox->GetValue() ? wxPENSTYLE_TRANSPARENT : wxPENSTYLE_SOLID;
    const wxBrushStyle brushStyle =
        m_pNoBrushCheckbox->GetValue() ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID;
    shape.setBrush(wxBrush(withAlpha(c1, alpha), brushStyle));
    // The dialog has no control for the pen width, so it is carried over from the shape's current
    // pen.
    shape.setPen(wxPen(withAlpha(cp, alpha), shape.getPen().GetWidth(), penStyle));
    // A gradient needs two different colours and a visible brush. Otherwise a default `SFill`
    // replaces any gradient the shape had before.
    if (c1 != c2 && brushStyle != wxBRUSHSTYLE_TRANSPARENT)
        shape.setGradient(SFill(withAlpha(c1, alpha), withAlpha(c2, alpha), 0));
    else
        shape.setGradient(SFill());
}

void CEditShapeDialog::updateValueLabels() {
    // The cast cuts off the fraction: 128 gives 50.29 and shows 50 %, 255 gives 100.19 and shows
    // 100 %.
    const int percent = static_cast<int>(m_pTransparencySlider->GetValue() * 100 / 254.5);
    m_pTransparencyValueLabel->SetLabel(wxString::Format("%d %%", percent));
    m_pCornerRadiusValueLabel->SetLabel(wxString::Format("%d", m_pCornerRadiusSlider->GetValue()));
}

void CEditShapeDialog::updateCornerRadiusRow() {
    // Only choice 1 shows the row. Hiding it keeps the slider's value, which `applyToShape` still
    // writes for the other kinds. The layout call lets the sizers close or reopen the gap.
    const bool rounded = m_shapeRadios[kRoundedRectangleChoice]->GetValue();
    m_pCornerRadiusLabel->Show(rounded);
    m_pCornerRadiusSlider->Show(rounded);
    m_pCornerRadiusValueLabel->Show(rounded);
    Layout();
}

void CEditShapeDialog::refreshPreview() {
    // Only the preview's copy changes here; the caller's shape is written by `edit`.
    applyToShape(*m_previewShape);
    m_preview->Refresh();
}

void CEditShapeDialog::OnSliderChanged(wxScrollEvent&) {
    if (m_loading)
        return;
    updateValueLabels();
    refreshPreview();
}

void CEditShapeDialog::OnStyleChanged(wxCommandEvent&) {
    if (!m_loading)
        refreshPreview();
}

void CEditShapeDialog::OnShapeKindChanged(wxCommandEvent&) {
    if (m_loading)
        return;
    updateCornerRadiusRow();
    refreshPreview();
}

void CEditShapeDialog::OnBrushColourChanged(wxCommandEvent&) {
    if (m_loading)
        return;
    // The colour dialog a brush combo may open sends selections of its own.
    m_loading = true;
    refreshPreview();
    // Left set, the flag would silence all four control handlers until the next `loadFromShape`.
    m_loading = false;
}

// Reached through the base form's binding on the Help button. The event is not skipped, so
// handling ends here.
void CEditShapeDialog::OnHelp(wxCommandEvent&) { getApp()->showHelp("graphics_edit_shape"); }

}  // namespace graphics::components
