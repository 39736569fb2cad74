// med/transitions/select_single_transitions_dialog.h: the dialog in which the user picks
// the one transition of a transition item of the timeline.
#pragma once

#include "med/transitions/select_transitions_dialog_base.h"

namespace med {

/// Rules of `CSelectTransitionsDialogBase`, with a single-selection list.
class MED_EXPORT CSelectSingleTransitionsDialog : public CSelectTransitionsDialogBase {
public:
    explicit CSelectSingleTransitionsDialog(
        wxWindow* parent,
        const STransitionPreviewServices& services = STransitionPreviewServices());

    /// The base's, then the header of this dialog.
    void init() override;
    /// Shows the dialog with `current`'s row selected and previewed; the
    /// selected row's item on OK, else `current` (which may be null).
    peru::P<CPluginItem> run(const peru::P<CPluginItem>& current);
    /// Whether the last `run` ended with OK.
    bool wasAccepted() const { return m_accepted; }
    /// True when a row is selected.
    bool validate() override;

protected:
    wxControlWithItems* createListControl(wxWindow* parent, wxWindowID id) override;

private:
    bool m_accepted = false;
};

}  // namespace med
