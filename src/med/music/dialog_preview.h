// med/music/dialog_preview.h: the small sound preview that the music and record
// dialogs show in their "MusicplayerPanel".
#pragma once

#include <wx/string.h>

#include "med_export.h"
#include "moviedisc/preview/preview_player.h"

class wxWindow;

namespace moviedisc::wx::preview {
class CwxOverlayPreviewPanel;
class IOverlayPainterListener;
class IWXMoviePlayerListener;
}  // namespace moviedisc::wx::preview

namespace med {

/// An overlay preview panel filling `host` (border 2, level-meter margin 8,
/// controls shown on hover, no frame dropping, 16:9, stopped) with the
/// dialog as its player and overlay listener; owned by `host`. Null when
/// there is no sound output, after one line in the editor log naming
/// `dialogName`. GUI thread.
MED_EXPORT moviedisc::wx::preview::CwxOverlayPreviewPanel*
createDialogPreview(wxWindow* host, const moviedisc::wx::preview::SPlayerServices* services,
                    moviedisc::wx::preview::IWXMoviePlayerListener* playerListener,
                    moviedisc::wx::preview::IOverlayPainterListener* painterListener,
                    const wxString& dialogName);

/// Stops the preview and takes the dialog off its listeners; nothing for null.
MED_EXPORT void releaseDialogPreview(moviedisc::wx::preview::CwxOverlayPreviewPanel* preview);

}  // namespace med
