// med/transitions/select_random_transitions_dialog.h: the dialog in which the user ticks
// the transitions that random transitions are drawn from.
#pragma once

#include <vector>

#include "med/transitions/select_transitions_dialog_base.h"

class wxCheckListBox;

namespace med {

/// Rules of `CSelectTransitionsDialogBase`; the rows are ticked in a check
/// list, and highlighting a row previews it.
class MED_EXPORT CSelectRandomTransitionsDialog : public CSelectTransitionsDialogBase {
public:
    explicit CSelectRandomTransitionsDialog(
        wxWindow* parent,
        const STransitionPreviewServices& services = STransitionPreviewServices());

    /// Shows the dialog with the rows of `items` ticked (every row when
    /// `items` is empty). On OK replaces `items` by the ticked rows' items in
    /// row order and answers true; otherwise leaves them and answers false.
    bool run(std::vector<peru::P<CPluginItem>>& items);
    /// True when at least one row is ticked.
    bool validate() override;

    wxCheckListBox* getCheckList() const;

protected:
    wxControlWithItems* createListControl(wxWindow* parent, wxWindowID id) override;
};

}  // namespace med
