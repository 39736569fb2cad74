// med/timeline_picture_render.h: the picture the clip editor shows at a time: the topmost
// picture or video clip under that time on the slide's background, with the transition's
// icon. A plain stand-in for the movie engine's own rendering of a slide: no Ken Burns,
// shadows or overlays.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "med/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// What to render; the bitmap is not owned.
struct STimelinePictureRequest {
    std::vector<peru::P<CTrackListBoxCommonItem>> items;
    double time = 0;
    const wxBitmap* transitionIcon = nullptr;
    bool backgroundEnabled = false;
    bool automaticColour = true;
    bool castShadows = false;
    wxColour backgroundColour = *wxBLACK;
    /// Width of the picture; the height follows the display's shape.
    int width = 640;
    double aspect = 16.0 / 9.0;
};

/// A new picture, or null when no item under the time can be drawn. GUI thread.
MED_EXPORT std::unique_ptr<wxBitmap> renderTimelinePictureAt(const STimelinePictureRequest& request);

}  // namespace med
