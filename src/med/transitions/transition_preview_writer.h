// med/transitions/transition_preview_writer.h: what the transition previews ask of the
// slideshow writer: the movie description of two sample pictures joined by
// one transition, as its video and its audio track-list texts. The writer
// belongs to the timeline's library, which registers it in `SAppHooks`.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/plugin_item.h"
#include "peru/p.h"

namespace med {

/// The sample: `firstPicture` from 0 s for 4 s and `secondPicture` from 1 s
/// for 4 s, both on black without rotation, and `transition` from 1 s for
/// 3 s between them.
struct STransitionPreviewSample {
    static constexpr double kPictureLength = 4.0;
    static constexpr double kTransitionStart = 1.0;
    static constexpr double kTransitionLength = 3.0;

    wxFileName firstPicture;
    wxFileName secondPicture;
    peru::P<CPluginItem> transition;
};

/// The video text is taken with the writer's current free form cleared, the
/// audio text with its current graphic cleared.
struct STransitionPreviewTexts {
    wxString videoText;
    wxString audioText;
};

}  // namespace med
