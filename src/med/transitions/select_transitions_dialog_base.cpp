// med/transitions/select_transitions_dialog_base.cpp: the shared part of the transition
// selection dialogs: list, preview, icon and buttons.
#include "med/transitions/select_transitions_dialog_base.h"

#include <wx/button.h>
#include <wx/ctrlsub.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "med/effects/plugin_manager.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/xrc_controls.h"
#include "moviedisc/preview/overlay_preview_panel.h"

namespace med {

namespace {

constexpr const char* kTransitionsLayout = "med.SelectRandomTransitionsDialog";
constexpr int kWrapMargin = 20;

}  // namespace

CSelectTransitionsDialogBase::CSelectTransitionsDialogBase(
    wxWindow* parent, const STransitionPreviewServices& services)
    : m_services(withEditorDefaults(services)) {
    loadXrcDialog(*this, parent, kTransitionsLayout);
    requireControl<wxButton>(*this, kTransitionsLayout, "OkButton")
        ->Bind(wxEVT_BUTTON, &CSelectTransitionsDialogBase::onOk, this);
    requireControl<wxButton>(*this, kTransitionsLayout, "AbortButton")
        ->Bind(wxEVT_BUTTON, &CSelectTransitionsDialogBase::onAbort, this);
    Bind(wxEVT_LISTBOX, &CSelectTransitionsDialogBase::onSelect, this, kListId);
    Bind(wxEVT_TIMER, &CSelectTransitionsDialogBase::onPreviewTimer, this,
         CTransitionPreview::kTimerId);
}

CSelectTransitionsDialogBase::~CSelectTransitionsDialogBase() {
    // The panel is a child window and goes after this; stop it playing our sample first.
    if (m_preview)
        m_preview->stop();
}

void CSelectTransitionsDialogBase::init() {
    m_icon = nullptr;
    auto* listPlaceholder = requireControl<wxPanel>(*this, kTransitionsLayout, "ListboxPanel");
    m_list = createListControl(listPlaceholder, kListId);
    if (!listPlaceholder->GetSizer())
        listPlaceholder->SetSizer(new wxBoxSizer(wxVERTICAL));
    listPlaceholder->GetSizer()->Add(m_list, 1, wxEXPAND);

    m_preview = std::make_unique<CTransitionPreview>(*this, m_services);
    m_preview->createPanel(requireControl<wxPanel>(*this, kTransitionsLayout, "PreviewPanel"),
                           this);

    m_list->Clear();
    m_items.clear();
    if (CPluginManager* plugins = m_services.plugins) {
        for (int i = 0; i < plugins->getItemCount(); ++i) {
            peru::P<CPluginItem> item = plugins->getItemAt(i);
            if (!isOfferedTransition(*item))
                continue;
            m_list->Append(item->getDisplayName());
            m_items.push_back(item);
        }
    }
    Layout();
    GetSizer()->Fit(this);
    setHeader(wxString(), wxString(), "32x32_slideshow_settings.png");
    CentreOnParent();
}

void CSelectTransitionsDialogBase::setHeader(const wxString& title, const wxString& explanation,
                                             const wxString& icon) {
    const wxString keptTitle =
        requireControl<wxStaticText>(*this, kTransitionsLayout, "FirstTextLabel")->GetLabel();
    const wxString keptExplanation =
        requireControl<wxStaticText>(*this, kTransitionsLayout, "SecondTextLabel")->GetLabel();
    const int wrap =
        requireControl<wxWindow>(*this, kTransitionsLayout, "TopStatusPanel")->GetSize().x -
        kWrapMargin;
    setDialogHeader(*this, *m_services.skins, title.empty() ? keptTitle : title,
                    explanation.empty() ? keptExplanation : explanation, icon, wrap);
}

void CSelectTransitionsDialogBase::onPaintOverlay(wxDC& dc, const wxRect& area, bool) {
    drawTransitionIcon(dc, area, m_icon);
}

void CSelectTransitionsDialogBase::previewItem(const peru::P<CPluginItem>& item) {
    if (m_preview)
        m_preview->preview(item);
}

int CSelectTransitionsDialogBase::showShrunk() {
    SetSize(GetSize() - wxSize(1, 1));
    return ShowModal();
}

void CSelectTransitionsDialogBase::refuse(const wxString& caption, const wxString& text) {
    showMessageBox(text, caption, wxOK, this);
}

void CSelectTransitionsDialogBase::onOk(wxCommandEvent&) {
    if (validate())
        EndModal(wxID_OK);
}

void CSelectTransitionsDialogBase::onAbort(wxCommandEvent&) { EndModal(wxID_ABORT); }

void CSelectTransitionsDialogBase::onSelect(wxCommandEvent&) {
    const int row = m_list->GetSelection();
    if (row == wxNOT_FOUND || row >= static_cast<int>(m_items.size())) {
        m_icon = nullptr;
        return;
    }
    m_icon = m_items[size_t(row)]->getIcon();
    previewItem(m_items[size_t(row)]);
}

void CSelectTransitionsDialogBase::onPreviewTimer(wxTimerEvent&) {
    if (m_preview)
        m_preview->onTimer();
}

}  // namespace med
