// med/transitions/select_random_transitions_dialog.cpp: the check list of transitions
// random transitions are drawn from.
#include "med/transitions/select_random_transitions_dialog.h"

#include <algorithm>

#include <wx/checklst.h>

#include "med/core/localize.h"

namespace med {

CSelectRandomTransitionsDialog::CSelectRandomTransitionsDialog(
    wxWindow* parent, const STransitionPreviewServices& services)
    : CSelectTransitionsDialogBase(parent, services) {}

wxControlWithItems* CSelectRandomTransitionsDialog::createListControl(wxWindow* parent,
                                                                      wxWindowID id) {
    return new wxCheckListBox(parent, id);
}

wxCheckListBox* CSelectRandomTransitionsDialog::getCheckList() const {
    return static_cast<wxCheckListBox*>(getListControl());
}

bool CSelectRandomTransitionsDialog::validate() {
    wxArrayInt ticked;
    if (getCheckList()->GetCheckedItems(ticked) > 0)
        return true;
    refuse(localizeToWx("med.CSelectRandomTransitions.error", "Error"),
           localizeToWx("med.CSelectRandomTransitions.notransitionselected",
                        "Please select at least one transition."));
    return false;
}

bool CSelectRandomTransitionsDialog::run(std::vector<peru::P<CPluginItem>>& items) {
    wxCheckListBox* list = getCheckList();
    const std::vector<peru::P<CPluginItem>>& rows = getItems();
    for (size_t row = 0; row < rows.size(); ++row) {
        // The same objects as the catalogue's, so identity tells the rows.
        const bool given = std::find(items.begin(), items.end(), rows[row]) != items.end();
        list->Check(static_cast<unsigned>(row), items.empty() || given);
    }
    if (showShrunk() != wxID_OK)
        return false;
    items.clear();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (list->IsChecked(static_cast<unsigned>(row)))
            items.push_back(rows[row]);
    }
    return true;
}

}  // namespace med
