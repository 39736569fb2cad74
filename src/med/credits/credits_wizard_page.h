// med/credits/credits_wizard_page.h: what every page of the credits wizard offers
// its wizard, and how a page builds itself from its layout panel.
#pragma once

#include <wx/string.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "med/credits/credits_wizard.h"
#include "med_export.h"

class wxPanel;
class wxRadioButton;

namespace med {

class CCreditsWizardResult;
class CSkinManager;
class CXrcHelpWizardPage;

/// Implemented by the wizard pages beside their window class; the wizard
/// decides when a page reads or writes. Main thread only.
class CCreditsWizard::ICreditsWizardPage {
public:
    virtual ~ICreditsWizardPage() = default;
    /// True when the wizard may leave the page.
    virtual bool checkPage() = 0;
    /// Stores the page's controls into `result`.
    virtual void writeToResult(CCreditsWizardResult& result) = 0;
    /// Sets the page's controls from `result`.
    virtual void readFromResult(const CCreditsWizardResult& result) = 0;
};

/// The header of a credits page: title and explanation (key and English
/// text each) and the skin's 32 x 32 icon.
struct SCreditsPageHeader {
    const char* titleKey;
    const char* title;
    const char* explanationKey;
    const char* explanation;
    const char* icon;
};

/// Raises `CError` 4 naming the control.
[[noreturn]] MED_EXPORT void raiseMissingCreditsControl(const char* name);

/// The page's control `name` of kind T; raises `CError` 4 when there is none.
template <class T>
T* creditsControl(wxWindow& page, const char* name) {
    auto* control = dynamic_cast<T*>(page.FindWindow(XRCID(name)));
    if (!control)
        raiseMissingCreditsControl(name);
    return control;
}

/// Loads the page's panel with the header filled in; raises `CError` 4 for
/// a missing panel, header control or icon.
MED_EXPORT wxPanel* loadCreditsPagePanel(CXrcHelpWizardPage& page, CSkinManager& skins,
                                         const SCreditsPageHeader& header);

/// One choice of a two-way page: its explanation wrapped at 200 pixels, its
/// bitmap button showing `picture` and checking the radio button when
/// clicked (also when it is checked already). Answers the radio button.
MED_EXPORT wxRadioButton* setUpCreditsChoice(wxWindow& page, CSkinManager& skins,
                                             const char* radioName, const char* textName,
                                             const char* bitmapName, const char* picture);

/// Adds `control` to `panel`'s sizer (a vertical one when it has none),
/// filling the panel.
MED_EXPORT void addToCreditsPanel(wxWindow* control, wxPanel* panel);

/// True when the event's object is `window` or lies inside it.
MED_EXPORT bool eventComesFrom(const wxEvent& event, const wxWindow* window);

/// Hides the duration label, field and unit of an editing page, for the
/// wizard that only edits existing credits.
MED_EXPORT void hideCreditsDurationControls(wxWindow& page);

}  // namespace med
