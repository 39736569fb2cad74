// graphics/components/color_combo_box.cpp
#include "graphics/components/color_combo_box.h"

#include <wx/colordlg.h>
#include <wx/dc.h>

#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// The order here is the order of the list. Black comes first, so selectColour(black) picks this
// swatch and not the picker entry, which also starts out black.
const unsigned char kPresetColours[][3] = {
    {0, 0, 0},       {255, 255, 255}, {128, 128, 128}, {192, 192, 192}, {128, 0, 0},
    {255, 0, 0},     {128, 128, 0},   {255, 255, 0},   {0, 128, 0},     {0, 255, 0},
    {0, 128, 128},   {0, 255, 255},   {0, 0, 128},     {0, 0, 255},     {128, 0, 128},
    {123, 123, 123}, {128, 128, 64},  {255, 255, 128}, {0, 64, 64},     {0, 255, 128},
    {0, 128, 255},   {128, 255, 255}, {0, 64, 128},    {128, 128, 255}, {128, 0, 255},
    {255, 0, 128},   {128, 64, 0},    {255, 128, 64},
};

constexpr auto kDialogEcho = std::chrono::milliseconds(500);

}  // namespace

wxBEGIN_EVENT_TABLE(CColorComboBox, wxOwnerDrawnComboBox)
    EVT_COMBOBOX(wxID_ANY, CColorComboBox::OnComboSelected)
wxEND_EVENT_TABLE()

CColorComboBox::CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, position, size, 0, nullptr,
                           wxCB_READONLY | wxCB_DROPDOWN) {
    // The combo box takes ownership of the client data objects and deletes them with their
    // entries. Swatches have an empty text because OnDrawItem paints them from the colour alone.
    for (const auto& rgb : kPresetColours)
        Append(wxEmptyString, new CColorClientData(wxColour(rgb[0], rgb[1], rgb[2]), false));
    Append(wxutil::localizeWx("graphics.CColorComboBox.Select", "Select Color"),
           new CColorClientData(*wxBLACK, true));
}

// The search takes in the picker entry too, so a colour chosen earlier in the dialog is found
// there unless an entry before it has the same colour.
bool CColorComboBox::selectColour(const wxColour& colour) {
    const int count = static_cast<int>(GetCount());
    for (int item = 0; item < count; ++item) {
        CColorClientData* data = entryData(item);
        if (data && data->getColour() == colour) {
            if (GetSelection() != item)
                SetSelection(item);
            return true;
        }
    }
    // The new entry stays in the list, so asking for the same colour again finds it and answers
    // true.
    SetSelection(Append(wxEmptyString, new CColorClientData(colour, false)));
    return false;
}

wxColour CColorComboBox::getColour() const {
    const int selection = GetSelection();
    CColorClientData* data = selection == wxNOT_FOUND ? nullptr : entryData(selection);
    return data ? data->getColour() : wxColour(0, 0, 0, 0);
}

void CColorComboBox::SetLabel(const wxString& label) {
    m_label = label;
    Refresh();
}

wxColour CColorComboBox::outlineColour(const wxColour& colour) {
    // A channel of 128 gives 140, 232 gives exactly 255, and 233 gives 256, which wraps to 1. The
    // wrap turns a bright channel dark, so the outline of a bright swatch still shows.
    auto channel = [](unsigned char value) {
        int c = static_cast<int>(value * 1.1);
        return static_cast<unsigned char>(c > 255 ? c - 255 : c);
    };
    return wxColour(channel(colour.Red()), channel(colour.Green()), channel(colour.Blue()));
}

void CColorComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
    // The toolkit passes wxNOT_FOUND when it paints the control itself without a selection.
    if (item == wxNOT_FOUND)
        return;
    CColorClientData* data = entryData(item);
    if (!data || data->isPicker()) {
        wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
        return;
    }
    // A disabled control leaves its swatches unpainted; the picker's text was handled above and is
    // still drawn.
    if (!IsEnabled())
        return;
    // A row of 100 x 20 at (0, 0) gives a swatch of 96 x 16 at (1, 2).
    const wxRect swatch(rect.x + 1, rect.y + 2, rect.width - 4, rect.height - 4);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(data->getColour()));
    dc.DrawRectangle(swatch);
    dc.SetPen(wxPen(outlineColour(data->getColour()), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(swatch);
}

// A result of -1 asks the toolkit for its default size, here and for the width below.
wxCoord CColorComboBox::OnMeasureItem(size_t) const { return -1; }

wxCoord CColorComboBox::OnMeasureItemWidth(size_t) const { return -1; }

void CColorComboBox::OnComboSelected(wxCommandEvent& event) {
    // Parent handlers get the event once this one returns, so after the dialog has closed, and
    // getColour then gives them the new colour.
    event.Skip();
    const int selection = GetSelection();
    CColorClientData* data = selection == wxNOT_FOUND ? nullptr : entryData(selection);
    if (!data || !data->isPicker())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (m_dialogShownOnce && now - m_lastDialog <= kDialogEcho)
        return;
    peru::P<CSkinManager> skins = getSkinManager();
    wxColourData colours = skins->getColourData();
    // The dialog opens on this entry's own colour, while the rest of the data is the shared set.
    // Cancelling writes neither back.
    colours.SetColour(data->getColour());
    if (runColourDialog(colours)) {
        data->setColour(colours.GetColour());
        skins->setColourData(colours);
    }
    // The time is taken after the dialog closes, also on cancel, because the dialog may stay open
    // far longer than the echo interval.
    m_lastDialog = std::chrono::steady_clock::now();
    m_dialogShownOnce = true;
    Refresh(false);
}

bool CColorComboBox::runColourDialog(wxColourData& data) {
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    data = dialog.GetColourData();
    return true;
}

CColorClientData* CColorComboBox::entryData(int item) const {
    // The cast is unchecked, so whoever appends an entry must give it a CColorClientData.
    return static_cast<CColorClientData*>(GetClientObject(static_cast<unsigned int>(item)));
}

}  // namespace graphics::components
