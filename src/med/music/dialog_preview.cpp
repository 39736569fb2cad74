// med/music/dialog_preview.cpp: making and releasing a dialog's sound preview.
#include "med/music/dialog_preview.h"

#include <wx/sizer.h>

#include "med/shell/movie_editor_app.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/wxutil/wx_string.h"

namespace med {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;

// Builds a dialog's preview panel and later detaches it from the dialog. The panel is a child
// window of host, which destroys it, while the listeners are borrowed pointers. A dialog therefore
// calls releaseDialogPreview before its listeners go away, and may pass on the null it got when
// creation failed.
CwxOverlayPreviewPanel*
createDialogPreview(wxWindow* host, const moviedisc::wx::preview::SPlayerServices* services,
                    moviedisc::wx::preview::IWXMoviePlayerListener* playerListener,
                    moviedisc::wx::preview::IOverlayPainterListener* painterListener,
                    const wxString& dialogName) {
    CwxOverlayPreviewPanel* preview = nullptr;
    try {
        preview = new CwxOverlayPreviewPanel(host, wxID_ANY, services);
    } catch (const moviedisc::wx::preview::CwxPreviewError& error) {
        // The dialog still works without a sound output, only without listening.
        getMovieEditorApp()->writeLog(dialogName +
                                      " without preview: " + wxutil::toWxString(error.getText()));
        return nullptr;
    }
    preview->stopPreview(true);
    preview->setBorder(2);
    preview->setAnalyzerBottomMargin(8);
    preview->setControlsAlwaysVisible(false);
    preview->setFrameDropAllowed(false);
    preview->setPlayerListener(playerListener);
    preview->setOverlayPainterListener(painterListener);
    preview->setAspectRatio(16.0 / 9.0);
    // A host without a sizer gets one here; an existing sizer is kept and the panel is appended to
    // it.
    if (!host->GetSizer())
        host->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Proportion 1 with wxEXPAND makes the panel take the free space in both directions.
    host->GetSizer()->Add(preview, 1, wxALL | wxEXPAND, 0);
    return preview;
}

void releaseDialogPreview(CwxOverlayPreviewPanel* preview) {
    if (!preview)
        return;
    // Stops playback first, then clears the listeners; the panel itself stays alive in its host.
    preview->stopPreview(false);
    preview->setPlayerListener(nullptr);
    preview->setOverlayPainterListener(nullptr);
}

}  // namespace med
