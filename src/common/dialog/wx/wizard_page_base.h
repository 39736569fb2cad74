// common/dialog/wx/wizard_page_base.h: the base of the editor's wizard pages,
// with the hooks through which a page steers its wizard.
#pragma once

#include <wx/bitmap.h>
#include <wx/wizard.h>

#include "common_dialog_wx_export.h"

namespace common::dialog::wx {

class CWizard;

/// A page of a `CWizard`: a child window of the wizard made with `new`; the
/// wizard keeps it in its page list until the page is destroyed. The next and
/// previous pages are set by the derived wizard. Main thread only; raises
/// nothing of its own.
class COMMON_DIALOG_WX_EXPORT CWizardPageBase : public wxWizardPage {
public:
    /// `resourceName` becomes the page's window name.
    CWizardPageBase(CWizard* wizard, const wxBitmap& bitmap = wxNullBitmap,
                    const wxString& resourceName = wxPanelNameStr);
    ~CWizardPageBase() override;

    wxWizardPage* GetPrev() const override { return m_prev; }
    wxWizardPage* GetNext() const override { return m_next; }

    virtual void setPrev(wxWizardPage* page) { m_prev = page; }
    virtual void setNext(wxWizardPage* page) { m_next = page; }
    /// Called after the page was shown.
    virtual void onShown(bool forward);
    /// Called when the page is left; at the end of a run with whether the
    /// wizard finished in place of the direction.
    virtual void onLeft(bool forward);
    /// False keeps the page current.
    virtual bool canLeave(bool forward);
    /// The window that gets the focus when the page is shown; null for none.
    virtual wxWindow* getFocusWindow() { return m_focusWindow; }
    virtual void setFocusWindow(wxWindow* window) { m_focusWindow = window; }
    /// Whether the Next (or Finish) button may be pressed.
    virtual bool isComplete();
    /// Marks the wizard modified (the title's "*"), unless its modified
    /// lock is held.
    virtual void setModified(bool modified);

    CWizard* getWizard() const { return m_wizard; }

private:
    wxWizardPage* m_next = nullptr;
    wxWizardPage* m_prev = nullptr;
    wxWindow* m_focusWindow = nullptr;
    CWizard* m_wizard;
};

}  // namespace common::dialog::wx
