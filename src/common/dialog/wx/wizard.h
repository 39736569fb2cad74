// common/dialog/wx/wizard.h: the dialog frame of the editor's wizards, with
// localised button labels, an optional Finish button, disable switches and a
// modified marker in the title. Its pages derive from CWizardPageBase.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/wizard.h>

#include "common_dialog_wx_export.h"

class wxBoxSizer;
class wxButton;
class wxStaticBitmap;
class wxUpdateUIEvent;

namespace common::dialog::wx {

class CWizardPageBase;
class wxWizardSizer;

/// Extra style: a Finish button beside Next, which then stays on "Next".
constexpr long WIZARD_EX_FINISHBUTTON = 0x100;

/// Made with `new` and `Create` by a derived wizard (or by class name
/// "CWizard"), run once with `RunWizard` and destroyed by its maker; a
/// wizard shown without `RunWizard` destroys itself when it finishes or is
/// cancelled. The page-changing and page-changed events of its own id go
/// first to `onPageChanging` and `onPageChanged`. Main thread only; raises
/// nothing of its own.
class COMMON_DIALOG_WX_EXPORT CWizard : public wxWizardBase {
public:
    CWizard();
    ~CWizard() override;

    /// `wxDialog::Create` at the default size, then labels, controls and the
    /// page events; answers the dialog's result.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                const wxBitmap& bitmap = wxNullBitmap, const wxPoint& pos = wxDefaultPosition,
                long style = wxDEFAULT_DIALOG_STYLE);

    void setFinishButtonLabel(const wxString& label);
    void setNextButtonLabel(const wxString& label);
    void setBackButtonLabel(const wxString& label);
    void setHelpButtonLabel(const wxString& label);
    void setCancelButtonLabel(const wxString& label);

    void disableNext(bool disable);
    void disableBack(bool disable);
    void disableCancel(bool disable);
    void showBackButton(bool show);

    /// Leaves the current page for `page` (null finishes the wizard); false
    /// when the current page vetoed.
    bool ShowPage(wxWizardPage* page, bool goingForward = true);

    /// False (and nothing shown) for a null page; true when the wizard
    /// ended with OK.
    bool RunWizard(wxWizardPage* firstPage) override;
    wxWizardPage* GetCurrentPage() const override { return m_page; }
    void SetPageSize(const wxSize& size) override;
    wxSize GetPageSize() const override;
    void FitToPage(const wxWizardPage* firstPage) override;
    wxSizer* GetPageAreaSizer() const override;
    void SetBorder(int border) override;

    /// A page's change of the modified flag; nothing while the lock is held.
    void setModified(bool modified);
    bool isModified() const { return m_modified; }
    /// The pages made with this wizard, in order of creation.
    const std::vector<CWizardPageBase*>& getPages() const { return m_pages; }

    virtual void lockModified();
    /// Never takes the lock below 0.
    virtual void unlockModified();

protected:
    virtual void createControls();
    virtual void onPageChanged(wxWizardEvent& event);
    virtual void onPageChanging(wxWizardEvent& event);
    virtual void pageShown(wxWizardPage* page, bool forward);
    virtual void pageLeft(wxWizardPage* page, bool forward);
    virtual bool canLeavePage(wxWizardPage* page, bool forward);
    virtual void onUpdateNextUI(wxUpdateUIEvent& event);
    /// False keeps the wizard open on Cancel.
    virtual bool canCancel(bool modified);
    /// False vetoes the finished notification and disables Finish at a
    /// page change.
    virtual bool canFinish(bool modified);
    virtual void onModified();
    virtual void addBitmapRow(wxBoxSizer* mainColumn);
    virtual void addStaticLine(wxBoxSizer* mainColumn);
    virtual void addBackNextPair(wxBoxSizer* buttonRow);
    virtual void addButtonRow(wxBoxSizer* mainColumn);
    virtual void createButtons();
    virtual void updateTitle();
    virtual void onCancel(wxCommandEvent& event);
    virtual void onBackNext(wxCommandEvent& event);
    virtual void onFinish(wxCommandEvent& event);
    virtual void onHelp(wxCommandEvent& event);

private:
    friend class CWizardPageBase;
    friend class wxWizardSizer;

    void addPage(CWizardPageBase* page) { m_pages.push_back(page); }
    void removePage(CWizardPageBase* page);
    void updateButtons();
    bool isSmallScreen() const;
    static bool pageIsComplete(wxWizardPage* page);
    void onWizardEvent(wxWizardEvent& event);
    void onWizardCancel(wxWizardEvent& event);
    void onWizardFinished(wxWizardEvent& event);

    wxSize m_pageSize{0, 0};
    wxPoint m_position = wxDefaultPosition;
    wxString m_finishLabel, m_nextLabel, m_backLabel, m_helpLabel, m_cancelLabel;
    bool m_nextDisabled = false;
    bool m_backDisabled = false;
    bool m_cancelDisabled = false;
    bool m_modified = false;
    int m_modifiedLock = 0;
    wxWizardPage* m_page = nullptr;
    wxBitmap m_bitmap;
    wxButton* m_backButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_helpButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_finishButton = nullptr;
    wxStaticBitmap* m_staticBitmap = nullptr;
    int m_border = 5;
    bool m_started = false;
    bool m_wasModal = false;
    bool m_usingSizer = false;
    wxBoxSizer* m_bitmapAndPageRow = nullptr;
    wxWizardSizer* m_pageAreaSizer = nullptr;
    std::vector<CWizardPageBase*> m_pages;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CWizard);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace common::dialog::wx
