// med/credits/credits_wizard_page.cpp: building the credits wizard's pages.
#include "med/credits/credits_wizard_page.h"

#include <wx/bmpbuttn.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/xrc_help_wizard_page.h"

namespace med {

namespace {

constexpr int kChoiceTextWrapWidth = 200;

// When the skin hands back no picture, or one without a bitmap, the result is an empty wxBitmap
// and not a null dereference.
wxBitmap skinPicture(CSkinManager& skins, const char* name) {
    peru::P<CSkinManagerBitmap> picture = skins.getBitmap(name);
    return picture && picture->getBitmap() ? *picture->getBitmap() : wxBitmap();
}

}  // namespace

// Does not return: it throws CError with kMissingResource and the control's name as its text.
void raiseMissingCreditsControl(const char* name) {
    throw CError(kMissingResource, wxString(name));
}

wxPanel* loadCreditsPagePanel(CXrcHelpWizardPage& page, CSkinManager& skins,
                              const SCreditsPageHeader& header) {
    return page.loadPanel(localizeToWx(header.titleKey, header.title),
                          localizeToWx(header.explanationKey, header.explanation),
                          skinPicture(skins, header.icon));
}

// Joins the three controls of one choice, found by name on the page, and returns the radio button
// so that the caller can read or set the choice.
wxRadioButton* setUpCreditsChoice(wxWindow& page, CSkinManager& skins, const char* radioName,
                                  const char* textName, const char* bitmapName,
                                  const char* picture) {
    auto* radio = creditsControl<wxRadioButton>(page, radioName);
    creditsControl<wxStaticText>(page, textName)->Wrap(kChoiceTextWrapWidth);
    auto* button = creditsControl<wxBitmapButton>(page, bitmapName);
    button->SetBitmapLabel(skinPicture(skins, picture));
    // A click on the picture selects the choice too. SetValue sends no radio button event, so
    // handlers bound to that event do not run for it.
    button->Bind(wxEVT_BUTTON, [radio](wxCommandEvent&) { radio->SetValue(true); });
    return radio;
}

// The first call gives the panel a vertical sizer, which the panel then owns. Further controls are
// stacked below with equal shares of the height.
void addToCreditsPanel(wxWindow* control, wxPanel* panel) {
    if (!panel->GetSizer())
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    panel->GetSizer()->Add(control, 1, wxEXPAND);
}

// Walks from the event's window up through its parents, so a control nested inside the window
// counts, as does the window itself. A null window, or an event object that is no window, gives
// false.
bool eventComesFrom(const wxEvent& event, const wxWindow* window) {
    for (auto* from = wxDynamicCast(event.GetEventObject(), wxWindow); window && from;
         from = from->GetParent())
        if (from == window)
            return true;
    return false;
}

void hideCreditsDurationControls(wxWindow& page) {
    for (const char* name : {"m_staticText156", "DurationTextField", "m_staticText157"})
        creditsControl<wxWindow>(page, name)->Hide();
    // Hiding alone leaves the old places empty; the new layout closes the gap.
    page.Layout();
}

}  // namespace med
