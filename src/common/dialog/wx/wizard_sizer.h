// common/dialog/wx/wizard_sizer.h: the sizer of a wizard's page area. The
// toolkit has a class of the same name in the global namespace; this one is
// the wizard base's own.
#pragma once

#include <wx/sizer.h>

#include "common_dialog_wx_export.h"

namespace common::dialog::wx {

class CWizard;

/// Lays out the current page of its wizard at the size of the largest page.
/// Made by `CWizard`; owned by the wizard's window sizer once it is placed,
/// else by the wizard. Main thread only.
class COMMON_DIALOG_WX_EXPORT wxWizardSizer : public wxSizer {
public:
    explicit wxWizardSizer(CWizard* owner);

    /// Marks the wizard as using this sizer and shows a window item, so its
    /// size counts, before inserting it.
    wxSizerItem* Insert(size_t index, wxSizerItem* item) override;
    void RecalcSizes() override;
    /// The wizard's page size.
    wxSize CalcMin() override;

    void hidePages();
    /// The largest minimum size of the items and of the pages that follow
    /// them; cached once the wizard has started.
    wxSize maxChildSize();

private:
    wxSize largestSiblingSize(wxSizerItem* item);

    CWizard* m_owner;
    wxSize m_childSize{-1, -1};
};

}  // namespace common::dialog::wx
