// med/effects/ken_burns_preview_writer.h: what the Ken Burns dialog's preview asks of
// the slideshow writer: the movie description of one picture with the
// effect, as its video and its audio track-list texts. The writer belongs
// to the timeline's library, which registers it in `SAppHooks`.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/ken_burns_params.h"
#include "peru/p.h"

namespace med {

/// The picture of the preview: its file, shown for `duration` seconds from
/// 0, turned by `rotation`, moving by `values` on a white background.
struct SKenBurnsPreviewPicture {
    wxFileName file;
    double duration = 0;
    double rotation = 0;
    peru::P<CKenBurnsParams> values;
};

/// The video text is taken with the writer's current free form cleared, the
/// audio text (a second writer's) with its current graphic cleared.
struct SKenBurnsPreviewTexts {
    wxString videoText;
    wxString audioText;
};

}  // namespace med
