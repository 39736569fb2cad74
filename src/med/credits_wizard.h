// med/credits_wizard.h: the credits wizard's window. Its pages are classes
// nested in it, each declared in a header of its own:
// credits_wizard_page.h (what every page offers), credits_select_position_page.h,
// credits_select_type_page.h, credits_select_background_page.h,
// credits_edit_scrolling_page.h and credits_edit_fading_page.h.
#pragma once

#include "common/dialog/wx/wizard.h"
#include "med_export.h"

namespace med {

/// The wizard that makes or edits one set of credits
/// (`CCreditsWizardResult`) page by page: position, type, background, then
/// the editing page of the chosen type. Made with `new` and `Create` by the
/// main window; main thread only.
class MED_EXPORT CCreditsWizard : public common::dialog::wx::CWizard {
public:
    class ICreditsWizardPage;
    class CSelectPositionPage;
    class CSelectTypePage;
    class CSelectBackgroundPage;
    class CEditScrollingPage;
    class CEditFadingPage;
};

}  // namespace med
