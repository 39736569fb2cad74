// graphics/components/edit_shape_dialog_base_fb.cpp
#include "graphics/components/edit_shape_dialog_base_fb.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "graphics/components/to_wide_string.h"

namespace graphics::components {

// Three parts are stacked from top to bottom: the work area, a separating line and the button row.
// The work area puts the shape choices and style controls on the left and the preview panel on the
// right. The pen, brush and preview panels stay empty for a derived class to fill.
CEditShapeDialogBaseFB::CEditShapeDialogBaseFB(wxWindow* parent, const wxSize& size)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* shapesBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxEmptyString);
    for (int i = 0; i < 7; ++i) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        // `wxRB_GROUP` on the first button starts the group, and the following buttons without it
        // join, so that choosing one clears the others. The ids run from 1000 to 1006 in index
        // order.
        m_shapeRadios[i] = new wxRadioButton(this, kFirstShapeId + i, wxEmptyString,
                                             wxDefaultPosition, wxDefaultSize,
                                             i == 0 ? wxRB_GROUP : 0);
        // There is no bitmap yet, so the explicit size matters: the derived dialog reads it to
        // request icons that fit.
        m_shapePictures[i] = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                                wxSize(40, 40));
        column->Add(m_shapeRadios[i], 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
        column->Add(m_shapePictures[i], 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
        shapesBox->Add(column, 1, wxEXPAND, 0);
    }
    left->Add(shapesBox, 0, wxALL | wxEXPAND, 5);

    auto* styleBox = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    // Three columns are filled row by row, so the order of the `Add` calls decides each control's
    // place. The 21 cells below make seven rows; adding or dropping a single cell shifts all later
    // ones.
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    // Columns count from 0, so the middle one, with the panels and sliders, takes the spare width.
    grid->AddGrowableCol(1);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const int centred = wxALL | wxALIGN_CENTER_VERTICAL;

    m_pChangePenLabel = new wxStaticText(this, wxID_ANY, toWideString("m_pChangePenLabel"));
    m_pPenPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // The panel needs its own sizer before a derived class can add a combo to it.
    m_pPenPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pNoPenCheckbox = new wxCheckBox(this, kNoPenId, toWideString("m_pNoPenCheckbox"));
    m_pChangeBrushLabel = new wxStaticText(this, wxID_ANY, toWideString("m_pChangeBrushLabel"));
    m_pBrushPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pBrushPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pNoBrushCheckbox = new wxCheckBox(this, kNoBrushId, toWideString("m_pNoBrushCheckbox"));
    m_pTransparencyLabel = new wxStaticText(this, wxID_ANY, toWideString("m_pTransparencyLabel"));
    m_pTransparencySlider = new wxSlider(this, wxID_ANY, 50, 0, 100);
    m_pTransparencyValueLabel =
        new wxStaticText(this, wxID_ANY, toWideString("m_pTransparencyLabel"));
    m_pCornerRadiusLabel = new wxStaticText(this, wxID_ANY, toWideString("m_pCornerRadiusLabel"));
    m_pCornerRadiusSlider = new wxSlider(this, wxID_ANY, 50, 0, 100);
    m_pCornerRadiusValueLabel =
        new wxStaticText(this, wxID_ANY, toWideString("m_pCornerRadiusValueLabel"));

    grid->Add(m_pChangePenLabel, 0, centred, 5);
    grid->Add(m_pPenPanel, 1, wxEXPAND | wxALL, 5);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_pNoPenCheckbox, 0, centred, 5);
    grid->AddSpacer(0);
    grid->Add(m_pChangeBrushLabel, 0, centred, 5);
    grid->Add(m_pBrushPanel, 1, wxEXPAND | wxALL, 5);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_pNoBrushCheckbox, 0, centred, 5);
    // This takes the third cell of the row and gives it a height of 10 pixels.
    grid->Add(0, 10);
    // Three empty cells make a whole blank row between the brush and the sliders.
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(m_pTransparencyLabel, 0, centred, 5);
    grid->Add(m_pTransparencySlider, 1, wxEXPAND | wxALL, 5);
    grid->Add(m_pTransparencyValueLabel, 0, centred, 5);
    grid->Add(m_pCornerRadiusLabel, 0, centred, 5);
    grid->Add(m_pCornerRadiusSlider, 1, wxEXPAND | wxALL, 5);
    grid->Add(m_pCornerRadiusValueLabel, 0, centred, 5);
    styleBox->Add(grid, 1, wxEXPAND, 0);
    // The shapes box has proportion 0, so the style box takes all the spare height of this column.
    left->Add(styleBox, 3, wxALL | wxEXPAND, 5);

    // With proportions 2 here and 1 for the preview panel, 300 spare pixels of width are shared as
    // 200 and 100.
    upper->Add(left, 2, wxEXPAND | wxALL, 5);
    m_pPreviewPanel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pPreviewPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    upper->Add(m_pPreviewPanel, 1, wxEXPAND | wxALL, 5);
    main->Add(upper, 1, wxEXPAND | wxALL, 5);
    main->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pHelpButton = new wxButton(this, wxID_ANY, toWideString("m_pHelpButton"));
    // The standard ids let `wxDialog` end a modal run by itself, so OK and Abort need no handlers
    // here. `ShowModal` then returns the id of the button.
    m_pOKButton = new wxButton(this, wxID_OK, toWideString("m_pOKButton"));
    m_pAbortButton = new wxButton(this, wxID_CANCEL, toWideString("m_pAbortButton"));
    buttons->Add(m_pHelpButton, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(m_pOKButton, 0, wxALL, 5);
    buttons->Add(m_pAbortButton, 0, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND | wxALL, 5);
    // The dialog takes ownership of the main sizer and, through it, of the nested ones.
    SetSizer(main);
    Layout();

    // The method is virtual, so the binding reaches a derived class's override.
    m_pHelpButton->Bind(wxEVT_BUTTON, &CEditShapeDialogBaseFB::OnHelp, this);
}

CEditShapeDialogBaseFB::~CEditShapeDialogBaseFB() {
    // The arguments must match those of `Bind` for the handler to be found. The button still
    // exists here, since child windows are destroyed later, by the base class destructors.
    m_pHelpButton->Unbind(wxEVT_BUTTON, &CEditShapeDialogBaseFB::OnHelp, this);
}

void CEditShapeDialogBaseFB::OnHelp(wxCommandEvent& event) { event.Skip(); }

}  // namespace graphics::components
