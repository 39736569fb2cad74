// Drives the file production dialog as a person would: presses its one button, and
// presses "&Close" once a failed run shows the dialog modally.
#pragma once

#include <functional>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "med/production/status/encode_status_dialog.h"

namespace lumi_test {

/// What the dialog showed when its modal end began.
struct SStatusDialogEnd {
    wxString buttonLabel;
    wxString fileLabel;
    double barShare = 0.0;
};

inline void pressStatusDialogButton(med::CEncodeStatusDialog& dialog) {
    wxWindow* button = dialog.FindWindow(XRCID("AbortButton"));
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

/// Polls (the run dispatches events) until `dialog` runs modally, records what it
/// shows into `end` and presses the button, which is "&Close" by then.
inline void pressCloseWhenModal(med::CEncodeStatusDialog& dialog, SStatusDialogEnd& end,
                                const std::function<double()>& barShare) {
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [&dialog, &end, barShare, timer](wxTimerEvent&) {
        if (!dialog.IsModal())
            return;
        timer->Stop();
        end.buttonLabel = dialog.FindWindow(XRCID("AbortButton"))->GetLabel();
        end.fileLabel =
            dynamic_cast<wxStaticText*>(dialog.FindWindow(XRCID("FilenameLabel")))->GetLabel();
        end.barShare = barShare();
        pressStatusDialogButton(dialog);
        dialog.CallAfter([timer] { delete timer; });
    });
    timer->Start(20);
}

}  // namespace lumi_test
