// med/transitions/select_single_transitions_dialog.cpp: the single-selection list of
// transitions for one transition item.
#include "med/transitions/select_single_transitions_dialog.h"

#include <wx/listbox.h>

#include "med/core/localize.h"

namespace med {

CSelectSingleTransitionsDialog::CSelectSingleTransitionsDialog(
    wxWindow* parent, const STransitionPreviewServices& services)
    : CSelectTransitionsDialogBase(parent, services) {}

wxControlWithItems* CSelectSingleTransitionsDialog::createListControl(wxWindow* parent,
                                                                      wxWindowID id) {
    return new wxListBox(parent, id);
}

void CSelectSingleTransitionsDialog::init() {
    CSelectTransitionsDialogBase::init();
    setHeader(localizeToWx("med.CSelectSingleTransitionsDialog.selecttransition.title",
                           "Select transition"),
              localizeToWx("med.CSelectSingleTransitionsDialog.selecttransition.description",
                           "Please select a new transition from the list."),
              "32x32_transition_settings.png");
    Layout();
}

bool CSelectSingleTransitionsDialog::validate() {
    if (getListControl()->GetSelection() != wxNOT_FOUND)
        return true;
    refuse(localizeToWx("med.CSelectSingleTransitionsDialog.error", "Error"),
           localizeToWx("med.CSelectSingleTransitionsDialog.notransitionselected",
                        "Please select a transition."));
    return false;
}

peru::P<CPluginItem> CSelectSingleTransitionsDialog::run(const peru::P<CPluginItem>& current) {
    const std::vector<peru::P<CPluginItem>>& rows = getItems();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == current) {
            getListControl()->SetSelection(static_cast<int>(row));
            break;
        }
    }
    previewItem(current);
    m_accepted = showShrunk() == wxID_OK;
    if (!m_accepted)
        return current;
    const int row = getListControl()->GetSelection();
    if (row == wxNOT_FOUND || row >= static_cast<int>(rows.size()))
        return current;
    return rows[size_t(row)];
}

}  // namespace med
