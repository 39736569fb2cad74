// med/production/wizard/profile_format_selection_panel.cpp
#include "med/production/wizard/profile_format_selection_panel.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

// Builds one entry of the format or profile list from an XRC layout, and draws the text beside its
// radio button. Clicks on the button and on the text both end in onRadioButton, which posts a
// selection event carrying the entry itself. The entry does not tick itself in these handlers;
// whoever receives the event calls setTicked. The text block measures and paints with the same
// fonts and margins, so the two must be changed together.
const char* const kEntryLayout = "med.ProfileFormatSelection";

}  // namespace

CProfileFormatSelectionPanelBase::CProfileFormatSelectionPanelBase(
    wxWindow* parent, CSkinManager& skins, const wxString& key, const wxString& title,
    const wxString& description, const std::string& iconName)
    : m_key(key) {
    // LoadPanel fills in this already constructed panel instead of creating another, so it has to
    // come before any child lookup.
    if (!wxXmlResource::Get()->LoadPanel(this, parent, kEntryLayout))
        throw CError(kMissingResource, wxString(kEntryLayout));
    // The cast gives null both when the child is missing and when it is of another class; the test
    // below catches either.
    m_radio = dynamic_cast<wxRadioButton*>(FindWindow(XRCID("RadioButton")));
    m_untickedRadio = dynamic_cast<wxRadioButton*>(FindWindow(XRCID("UntickedRadio")));
    if (!m_radio || !m_untickedRadio || !GetSizer())
        throw CError(kMissingResource, wxString(kEntryLayout));
    // The toolkit ticks the first radio button of a group by itself.
    setTicked(false);
    wxBitmap icon;
    const wxString iconFile = wxString::FromUTF8(iconName);
    // Without a name the bitmap stays invalid, and the text block then leaves out the icon and its
    // space.
    if (!iconFile.empty())
        icon = *skins.getBitmap(iconFile)->getBitmap();
    // The window belongs to its parent, which destroys it, so it is not deleted here.
    auto* text = new CProfileFormatSelectionTextPanel(this, title, description, m_radio, icon);
    GetSizer()->Add(text, 1, wxEXPAND | wxALL, 5);
    Layout();
    // Bound to the button's id only. The selection events posted below have the same type and pass
    // through this same window, so a handler for any id would answer its own events without end.
    Bind(wxEVT_RADIOBUTTON, &CProfileFormatSelectionPanelBase::onRadioButton, this,
         XRCID("RadioButton"));
}

bool CProfileFormatSelectionPanelBase::isTicked() const { return m_radio->GetValue(); }

void CProfileFormatSelectionPanelBase::setTicked(bool ticked) {
    // The entries form no group of the toolkit's: the wizard's handlers keep
    // one ticked. GTK clears a radio button only by ticking another of its
    // group, so the layout gives each one a hidden partner.
    if (ticked)
        m_radio->SetValue(true);
    else
        m_untickedRadio->SetValue(true);
}

void CProfileFormatSelectionPanelBase::postSelection(int id) {
    wxCommandEvent selection(wxEVT_RADIOBUTTON, id);
    // Names the entry as the source, so that the receiver can tell which one was chosen.
    selection.SetEventObject(this);
    // The event is queued as a copy, so the local one may go out of scope.
    GetEventHandler()->AddPendingEvent(selection);
}

void CProfileFormatSelectionPanelBase::onRadioButton(wxCommandEvent&) {
    postSelection(selectionId());
}

// A null format is allowed and gives an entry without an icon.
CProfileFormatSelectionPanel::CProfileFormatSelectionPanel(
    wxWindow* parent, CSkinManager& skins, const wxString& key, const wxString& title,
    const wxString& description, profile::IMediaFormat* format, profile::IProfile* profile)
    : CProfileFormatSelectionPanelBase(parent, skins, key, title, description,
                                       format ? format->getIcon() : std::string()),
      m_format(format), m_profile(profile) {}

int CProfileFormatSelectionPanel::selectionId() const {
    return m_profile ? kProfileSelectedId : kFormatSelectedId;
}

CProfileFormatSelectionTextPanel::CProfileFormatSelectionTextPanel(
    CProfileFormatSelectionPanelBase* entry, const wxString& title, const wxString& description,
    wxRadioButton* radio, const wxBitmap& icon)
    : wxWindow(entry, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_title(title),
      m_description(description), m_radio(radio), m_bitmap(icon), m_entry(entry) {
    Bind(wxEVT_PAINT, &CProfileFormatSelectionTextPanel::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CProfileFormatSelectionTextPanel::onLeftDown, this);
}

// Used for measuring and for painting, so the bold title gets the width it was measured with.
wxFont CProfileFormatSelectionTextPanel::titleFont() const {
    wxFont font = GetFont();
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

wxSize CProfileFormatSelectionTextPanel::DoGetBestSize() const {
    wxFont normal = GetFont();
    normal.SetWeight(wxFONTWEIGHT_NORMAL);
    const wxFont bold = titleFont();
    int titleWidth = 0, titleHeight = 0, descriptionWidth = 0, descriptionHeight = 0;
    GetTextExtent(m_title, &titleWidth, &titleHeight, nullptr, nullptr, &bold);
    GetTextExtent(m_description, &descriptionWidth, &descriptionHeight, nullptr, nullptr, &normal);
    // The 8 is a margin of 4 on each side; the 12 is 4 above the title, 4 between the lines and 4
    // below. A title of 100 by 16 over a description of 180 by 15 asks for 188 by 43.
    wxSize size(std::max(titleWidth, descriptionWidth) + 8, titleHeight + descriptionHeight + 12);
    if (m_bitmap.IsOk()) {
        // The icon adds its width and a gap of 8 before the text. A 32 by 32 icon widens the
        // example to 228 and leaves the height at 43.
        size.x += m_bitmap.GetWidth() + 8;
        size.y = std::max(size.y, m_bitmap.GetHeight() + 8);
    }
    return size;
}

void CProfileFormatSelectionTextPanel::onPaint(wxPaintEvent&) {
    // GTK 3 draws double-buffered itself.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // The theme paints an entry's own background (its colour is not what the
    // toolkit reports); only a colour set on purpose is filled in.
    if (GetParent()->UseBgCol()) {
        const wxColour background = GetParent()->GetBackgroundColour();
        dc.SetPen(wxPen(background));
        dc.SetBrush(wxBrush(background));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));

    wxFont normal = GetFont();
    normal.SetStyle(wxFONTSTYLE_NORMAL);
    normal.SetWeight(wxFONTWEIGHT_NORMAL);
    const wxFont bold = titleFont();
    wxCoord titleWidth = 0, titleHeight = 0, descriptionWidth = 0, descriptionHeight = 0;
    dc.GetTextExtent(m_title, &titleWidth, &titleHeight, nullptr, nullptr, &bold);
    dc.GetTextExtent(m_description, &descriptionWidth, &descriptionHeight, nullptr, nullptr,
                     &normal);

    int x = 4;
    if (m_bitmap.IsOk()) {
        dc.DrawBitmap(m_bitmap, 4, (size.y - m_bitmap.GetHeight()) / 2, true);
        // The left margin of 4, the icon and the gap of 8.
        x = m_bitmap.GetWidth() + 12;
    }
    // Counted from the bottom, so spare height goes above the title. At a height of 60, with lines
    // of 16 and 15, the title starts at 21 and the description at 41, ending at 56.
    const int titleY = size.y - descriptionHeight - titleHeight - 8;
    dc.SetFont(bold);
    dc.DrawText(m_title, x, titleY);
    dc.SetFont(normal);
    dc.DrawText(m_description, x, titleY + titleHeight + 4);
}

void CProfileFormatSelectionTextPanel::onLeftDown(wxMouseEvent&) {
    // Imitates the radio button's own event, id and source included, so the entry's binding
    // handles it like a real click. The button is not ticked here.
    wxCommandEvent click(wxEVT_RADIOBUTTON, XRCID("RadioButton"));
    click.SetEventObject(m_radio);
    m_entry->GetEventHandler()->AddPendingEvent(click);
}

}  // namespace med
