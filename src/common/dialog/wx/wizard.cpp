// common/dialog/wx/wizard.cpp
#include "common/dialog/wx/wizard.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "common/dialog/wx/wizard_page_base.h"
#include "common/dialog/wx/wizard_sizer.h"
#include "peru/wxutil/owner_centring.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

// Runs a page-by-page dialog with Back, Next, Cancel and optional Help and Finish buttons. Create
// builds the window, and RunWizard shows the first page and enters the modal loop. A button click
// goes through onBackNext or onFinish to ShowPage, which asks the current page by a changing
// event, swaps the pages and sends a changed event; a null page means finishing. The handlers of
// those events call the hooks of CWizardPageBase pages and accept plain wxWizardPage pages too.
// m_page, m_started and m_modified carry the state between calls.
wxIMPLEMENT_DYNAMIC_CLASS(CWizard, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CWizard, wxWizardBase)
    EVT_BUTTON(wxID_CANCEL, CWizard::onCancel)
    EVT_BUTTON(wxID_BACKWARD, CWizard::onBackNext)
    EVT_BUTTON(wxID_FORWARD, CWizard::onBackNext)
    EVT_BUTTON(wxID_HELP, CWizard::onHelp)
    EVT_BUTTON(wxID_APPLY, CWizard::onFinish)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, CWizard::onWizardEvent)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, CWizard::onWizardEvent)
    EVT_WIZARD_CANCEL(wxID_ANY, CWizard::onWizardCancel)
    EVT_WIZARD_FINISHED(wxID_ANY, CWizard::onWizardFinished)
    EVT_WIZARD_HELP(wxID_ANY, CWizard::onWizardEvent)
wxEND_EVENT_TABLE()
// clang-format on

CWizard::CWizard() = default;

CWizard::~CWizard() {
    // The pages leave the page list as they go, so they go while it exists.
    DestroyChildren();
    // ShowPage gives the page area sizer to the row, which then deletes it; before that, or when
    // the sizer isn't used, it belongs to this class.
    if (!m_usingSizer || !m_started)
        delete m_pageAreaSizer;
}

// The extra style has to be set before this call, because createButtons reads it to decide on Help
// and Finish. The default labels are set here too, so the label setters belong after it.
bool CWizard::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxBitmap& bitmap, const wxPoint& pos, long style) {
    bool created = wxDialog::Create(parent, id, title, pos, wxDefaultSize, style);
    m_position = pos;
    m_bitmap = bitmap;
    m_modified = false;
    m_modifiedLock = 0;
    m_finishLabel = wxutil::localizeWx(u"common.dialog.wx.CWizard.finish", u"&Finish");
    m_nextLabel = wxutil::localizeWx(u"common.dialog.wx.CWizard.next", u"&Next >");
    m_backLabel = wxutil::localizeWx(u"common.dialog.wx.CWizard.back", u"< &Back");
    m_helpLabel = wxutil::localizeWx(u"common.dialog.wx.CWizard.help", u"&Help");
    m_cancelLabel = wxutil::localizeWx(u"common.dialog.wx.CWizard.cancel", u"&Cancel");
    createControls();
    // Bound by window id, so this follows the creation of the dialog; handlers bound this way are
    // tried before the event table.
    Bind(wxEVT_WIZARD_PAGE_CHANGED, &CWizard::onPageChanged, this, GetId());
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &CWizard::onPageChanging, this, GetId());
    return created;
}

bool CWizard::isSmallScreen() const {
    // No display, tiny and PDA count as small; wxSYS_SCREEN_SMALL comes after them in the
    // enumeration and gets the full layout.
    return wxSystemSettings::GetScreenType() <= wxSYS_SCREEN_PDA;
}

void CWizard::createControls() {
    if (m_backButton)
        return;
    bool small = isSmallScreen();
    auto* windowSizer = new wxBoxSizer(wxVERTICAL);
    auto* mainColumn = new wxBoxSizer(wxVERTICAL);
    windowSizer->Add(mainColumn, 1, small ? wxEXPAND : wxEXPAND | wxALL, 5);
    addBitmapRow(mainColumn);
    if (!small)
        addStaticLine(mainColumn);
    addButtonRow(mainColumn);
    SetSizer(windowSizer);
}

void CWizard::addBitmapRow(wxBoxSizer* mainColumn) {
    m_bitmapAndPageRow = new wxBoxSizer(wxHORIZONTAL);
    mainColumn->Add(m_bitmapAndPageRow, 1, wxEXPAND);
    mainColumn->Add(0, 5, 0, wxEXPAND);
    if (m_bitmap.IsOk()) {
        m_staticBitmap = new wxStaticBitmap(this, wxID_ANY, m_bitmap);
        m_bitmapAndPageRow->Add(m_staticBitmap, 0, wxALL, 5);
        m_bitmapAndPageRow->Add(5, 0, 0, wxEXPAND);
    }
    // Left out of the row for now: ShowPage adds it with the border that is set by then.
    m_pageAreaSizer = new wxWizardSizer(this);
}

void CWizard::addStaticLine(wxBoxSizer* mainColumn) {
    mainColumn->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, 5);
    mainColumn->Add(0, 5, 0, wxEXPAND);
}

void CWizard::addButtonRow(wxBoxSizer* mainColumn) {
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // Right alignment is implied by the stretching spacer; wx 3.2 refuses it
    // beside wxEXPAND.
    mainColumn->Add(buttonRow, 0, wxEXPAND, 0);
    createButtons();
    // The button that can complete the wizard follows the page's completeness: Next when there is
    // no Finish button, otherwise Finish.
    if (!m_finishButton)
        m_nextButton->Bind(wxEVT_UPDATE_UI, &CWizard::onUpdateNextUI, this);
    if (m_helpButton)
        buttonRow->Add(m_helpButton, 0, wxALL, 5);
    // Takes up the spare width, leaving Help at the left and the other buttons at the right.
    buttonRow->Add(0, 0, 1, wxEXPAND);
    addBackNextPair(buttonRow);
    if (m_finishButton) {
        buttonRow->Add(m_finishButton, 0, wxALL, 5);
        m_finishButton->Bind(wxEVT_UPDATE_UI, &CWizard::onUpdateNextUI, this);
    }
    buttonRow->Add(m_cancelButton, 0, wxALL, 5);
}

void CWizard::createButtons() {
    // Made in tab order.
    long style = isSmallScreen() ? wxBU_EXACTFIT : 0;
    m_nextButton = new wxButton(this, wxID_FORWARD, m_nextLabel);
    m_cancelButton =
        new wxButton(this, wxID_CANCEL, m_cancelLabel, wxDefaultPosition, wxDefaultSize, style);
    if (GetExtraStyle() & wxWIZARD_EX_HELPBUTTON)
        m_helpButton =
            new wxButton(this, wxID_HELP, m_helpLabel, wxDefaultPosition, wxDefaultSize, style);
    m_backButton =
        new wxButton(this, wxID_BACKWARD, m_backLabel, wxDefaultPosition, wxDefaultSize, style);
    if (GetExtraStyle() & WIZARD_EX_FINISHBUTTON)
        m_finishButton =
            new wxButton(this, wxID_APPLY, m_finishLabel, wxDefaultPosition, wxDefaultSize, style);
}

void CWizard::addBackNextPair(wxBoxSizer* buttonRow) {
    auto* pair = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(pair, 0, wxALL, 5);
    pair->Add(m_backButton);
    pair->Add(0, 0, 0, wxEXPAND);
    pair->Add(m_nextButton);
}

// Kept even without a Finish button, since Next takes this text on the last page; it then appears
// at the next updateButtons.
void CWizard::setFinishButtonLabel(const wxString& label) {
    m_finishLabel = label;
    if (m_finishButton)
        m_finishButton->SetLabel(label);
}

void CWizard::setNextButtonLabel(const wxString& label) {
    m_nextLabel = label;
    m_nextButton->SetLabel(label);
}

void CWizard::setBackButtonLabel(const wxString& label) {
    m_backLabel = label;
    m_backButton->SetLabel(label);
}

void CWizard::setHelpButtonLabel(const wxString& label) {
    m_helpLabel = label;
    if (m_helpButton)
        m_helpButton->SetLabel(label);
}

void CWizard::setCancelButtonLabel(const wxString& label) {
    m_cancelLabel = label;
    m_cancelButton->SetLabel(label);
}

// The flag is kept as well as the button state, because onUpdateNextUI sets that state again and
// again.
void CWizard::disableNext(bool disable) {
    m_nextDisabled = disable;
    m_nextButton->Enable(!disable);
}

void CWizard::disableCancel(bool disable) {
    m_cancelDisabled = disable;
    m_cancelButton->Enable(!disable);
}

void CWizard::disableBack(bool disable) {
    m_backDisabled = disable;
    // Lifting the switch doesn't enable Back on the first page; before a page is shown, the switch
    // alone counts.
    m_backButton->Enable(!disable && (!m_page || HasPrevPage(m_page)));
}

void CWizard::showBackButton(bool show) { m_backButton->Show(show); }

// A null page finishes the wizard. False means that the current page refused to be left and stays;
// finishing answers true.
bool CWizard::ShowPage(wxWizardPage* page, bool goingForward) {
    wxSizerFlags pageFlags(1);
    pageFlags.Expand().Border(wxALL, m_border);
    if (!m_started && m_usingSizer) {
        m_bitmapAndPageRow->Add(m_pageAreaSizer, pageFlags);
        m_pageAreaSizer->hidePages();
    }

    bool hadNextPage = true;
    if (m_page) {
        // Sent to the page first and passed up to the wizard unless a handler there ends it, so
        // both can veto while the page is still visible.
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, GetId(), goingForward, m_page);
        if (m_page->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return false;
        m_page->Hide();
        hadNextPage = HasNextPage(m_page);
        if (!m_usingSizer)
            m_bitmapAndPageRow->Detach(m_page);
    }

    // When finishing, m_page is null from here on, so RunWizard won't report the page as left a
    // second time.
    m_page = page;
    if (!m_page) {
        if (IsModal()) {
            EndModal(wxID_OK);
        } else {
            SetReturnCode(wxID_OK);
            Hide();
        }
        wxWizardEvent finished(wxEVT_WIZARD_FINISHED, GetId(), false, nullptr);
        GetEventHandler()->ProcessEvent(finished);
        return true;
    }

    m_page->TransferDataToWindow();
    if (m_usingSizer) {
        m_pageAreaSizer->RecalcSizes();
    } else {
        m_bitmapAndPageRow->Add(m_page, pageFlags);
        // Without the sizer the page sits in the row directly, so the common page size is applied
        // to its row item.
        m_bitmapAndPageRow->SetItemMinSize(m_page, GetPageSize());
    }

    m_backButton->Enable(HasPrevPage(m_page) && !m_backDisabled);
    bool hasNextPage = HasNextPage(m_page);
    if (!m_finishButton && hadNextPage != hasNextPage)
        m_nextButton->SetLabel(hasNextPage ? m_nextLabel : m_finishLabel);
    updateButtons();
    m_nextButton->SetDefault();

    wxWizardEvent changed(wxEVT_WIZARD_PAGE_CHANGED, GetId(), goingForward, m_page);
    m_page->GetEventHandler()->ProcessEvent(changed);
    // A page-changed handler may have moved on already.
    if (m_page) {
        m_page->Show();
        m_page->SetFocus();
    }
    if (!m_usingSizer)
        m_bitmapAndPageRow->Layout();

    // Once started, SetPageSize, FitToPage and SetBorder have no effect, as the window has been
    // laid out from their values.
    if (!m_started) {
        m_started = true;
        if (!isSmallScreen()) {
            GetSizer()->SetSizeHints(this);
            // Over the window that opened it; on the screen without one.
            if (m_position == wxDefaultPosition)
                CentreOnParent(wxBOTH);
        }
    }
    return true;
}

void CWizard::updateButtons() {
    if (!m_page)
        return;
    m_backButton->Enable(HasPrevPage(m_page) && !m_backDisabled);
    if (m_finishButton) {
        m_nextButton->Enable(HasNextPage(m_page));
        m_finishButton->Enable(canFinish(m_modified));
    } else {
        // On the last page Next finishes in effect as well as in text: its null target makes
        // ShowPage end the wizard.
        m_nextButton->SetLabel(HasNextPage(m_page) ? m_nextLabel : m_finishLabel);
    }
}

bool CWizard::RunWizard(wxWizardPage* firstPage) {
    if (!firstPage)
        return false;
    m_modified = false;
    ShowPage(firstPage, true);
    // Tells onWizardEvent that the caller keeps this wizard, so that finishing or cancelling
    // doesn't destroy it under RunWizard.
    m_wasModal = true;
    // A window manager places a new dialog by its own rules; once shown,
    // the wizard moves over the window that opened it.
    if (m_position == wxDefaultPosition && !isSmallScreen())
        wxutil::centreOnOwnerOnceShown(*this);
    int result = ShowModal();
    // A page is still current after Cancel and is told it was left backwards; on finishing,
    // onPageChanging has told it already.
    if (m_page)
        pageLeft(m_page, result == wxID_OK);
    return result == wxID_OK;
}

void CWizard::SetPageSize(const wxSize& size) {
    if (!m_started)
        m_pageSize = size;
}

// Width and height grow separately: the 270 by 270 default with m_pageSize 400 by 200 becomes 400
// by 270, and a side bitmap 300 high makes it 400 by 300.
wxSize CWizard::GetPageSize() const {
    wxSize size(270, 270);
    if (isSmallScreen())
        size = wxSize(wxSystemSettings::GetMetric(wxSYS_SCREEN_X) / 2,
                      wxSystemSettings::GetMetric(wxSYS_SCREEN_Y) / 2);
    size.IncTo(m_pageSize);
    if (m_staticBitmap)
        size.y = std::max(size.y, m_bitmap.GetHeight());
    if (m_usingSizer)
        size.IncTo(m_pageAreaSizer->maxChildSize());
    return size;
}

void CWizard::FitToPage(const wxWizardPage* firstPage) {
    if (m_started)
        return;
    // Follows the GetNext links as they stand now, so the chain must end in null and pages reached
    // by another route aren't measured.
    for (const wxWizardPage* page = firstPage; page; page = page->GetNext())
        m_pageSize.IncTo(page->GetBestSize());
}

wxSizer* CWizard::GetPageAreaSizer() const { return m_pageAreaSizer; }

void CWizard::SetBorder(int border) {
    if (!m_started)
        m_border = border;
}

void CWizard::onPageChanged(wxWizardEvent& event) {
    if (event.GetPage())
        pageShown(event.GetPage(), event.GetDirection());
}

// Runs before the page is hidden, so the page can refuse, or still read its visible controls in
// onLeft.
void CWizard::onPageChanging(wxWizardEvent& event) {
    if (!event.GetPage())
        return;
    if (!canLeavePage(event.GetPage(), event.GetDirection()))
        event.Veto();
    else
        pageLeft(event.GetPage(), event.GetDirection());
}

// Locks nest: after two locks and one unlock the count is 1 and changes are still ignored.
void CWizard::lockModified() { ++m_modifiedLock; }

// Surplus unlocks stop at 0, so they can't cancel a later lock.
void CWizard::unlockModified() { m_modifiedLock = std::max(m_modifiedLock - 1, 0); }

void CWizard::setModified(bool modified) {
    // A change made under the lock is dropped, not remembered for the unlock.
    if (m_modifiedLock > 0)
        return;
    m_modified = modified;
    updateTitle();
    if (modified)
        onModified();
}

void CWizard::pageShown(wxWizardPage* page, bool forward) {
    auto* ours = dynamic_cast<CWizardPageBase*>(page);
    if (!ours)
        return;
    if (wxWindow* focus = ours->getFocusWindow())
        focus->SetFocus();
    ours->onShown(forward);
}

void CWizard::pageLeft(wxWizardPage* page, bool forward) {
    if (auto* ours = dynamic_cast<CWizardPageBase*>(page))
        ours->onLeft(forward);
}

// A plain wizard page has no such hook and may be left in both directions.
bool CWizard::canLeavePage(wxWizardPage* page, bool forward) {
    auto* ours = dynamic_cast<CWizardPageBase*>(page);
    return !ours || ours->canLeave(forward);
}

bool CWizard::pageIsComplete(wxWizardPage* page) {
    auto* ours = dynamic_cast<CWizardPageBase*>(page);
    return !ours || ours->isComplete();
}

void CWizard::onUpdateNextUI(wxUpdateUIEvent& event) {
    if (!m_page)
        return;
    // The Next button also keeps the derived wizard's switch.
    bool switchedOff = event.GetEventObject() == m_nextButton && m_nextDisabled;
    event.Enable(pageIsComplete(m_page) && !switchedOff);
}

bool CWizard::canCancel(bool) { return true; }

bool CWizard::canFinish(bool) { return true; }

void CWizard::onModified() {}

// Keeps one "*" at the end of the title while modified: "Import" becomes "Import*", a second call
// adds nothing, and clearing the flag takes it off. An empty title stays empty.
void CWizard::updateTitle() {
    wxString title = GetTitle();
    if (title.empty())
        return;
    if (m_modified && !title.EndsWith("*"))
        title += "*";
    else if (!m_modified && title.EndsWith("*"))
        title.RemoveLast();
    SetTitle(title);
}

void CWizard::onCancel(wxCommandEvent&) {
    wxWizardEvent cancel(wxEVT_WIZARD_CANCEL, GetId(), false, m_page);
    wxEvtHandler* handler = m_page ? m_page->GetEventHandler() : GetEventHandler();
    // It takes a handled and vetoed event to keep the wizard open; an unhandled one counts as
    // consent.
    if (handler->ProcessEvent(cancel) && !cancel.IsAllowed())
        return;
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        // onWizardEvent may have called Destroy by now; wx normally deletes top-level windows
        // later, so the object can still be used.
        SetReturnCode(wxID_CANCEL);
        Hide();
    }
}

void CWizard::onBackNext(wxCommandEvent& event) {
    // Going back needs valid data too, since the page's values are taken over in both directions.
    if (!m_page || !m_page->Validate() || !m_page->TransferDataFromWindow())
        return;
    bool forward = event.GetEventObject() == m_nextButton;
    wxWizardPage* target = forward ? m_page->GetNext() : m_page->GetPrev();
    // Back from the first page would otherwise finish the wizard.
    if (!forward && !target)
        return;
    ShowPage(target, forward);
}

void CWizard::onFinish(wxCommandEvent&) { ShowPage(nullptr, true); }

void CWizard::onHelp(wxCommandEvent&) {
    if (!m_page)
        return;
    wxWizardEvent help(wxEVT_WIZARD_HELP, GetId(), true, m_page);
    m_page->GetEventHandler()->ProcessEvent(help);
}

void CWizard::onWizardEvent(wxWizardEvent& event) {
    // With wxWS_EX_BLOCK_EVENTS, which wxDialog sets by default, command events stop at the
    // dialog, so the parent is given them by hand.
    if (!(GetExtraStyle() & wxWS_EX_BLOCK_EVENTS)) {
        event.Skip();
    } else {
        wxWindow* parent = GetParent();
        if (!parent || !parent->GetEventHandler()->ProcessEvent(event))
            event.Skip();
    }
    wxEventType type = event.GetEventType();
    if (!m_wasModal && event.IsAllowed() &&
        (type == wxEVT_WIZARD_FINISHED || type == wxEVT_WIZARD_CANCEL))
        Destroy();
}

void CWizard::onWizardCancel(wxWizardEvent& event) {
    // Asked first, so that a wizard shown without RunWizard is not
    // destroyed by a cancel that is then vetoed.
    if (!canCancel(m_modified)) {
        event.Veto();
        // Leaves the event marked as handled; onCancel honours a veto just when ProcessEvent
        // answers true.
        event.Skip(false);
        return;
    }
    onWizardEvent(event);
}

void CWizard::onWizardFinished(wxWizardEvent& event) {
    if (!canFinish(m_modified)) {
        event.Veto();
        event.Skip(false);
        return;
    }
    onWizardEvent(event);
}

// Drops the pointer without destroying the page; a page that isn't listed changes nothing.
void CWizard::removePage(CWizardPageBase* page) {
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

}  // namespace common::dialog::wx
