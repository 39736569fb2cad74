// med/stills/timeline_picture_render.h: the still the preview panes show for a moment of the
// timeline: a clip's frame, a picture slide at its Ken Burns position, a credits page or a
// blank slide; two items overlapping in a transition are split along the diagonal.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CSkinManager;

/// What to render; the bitmap and the skin manager are not owned.
struct STimelinePictureRequest {
    /// In the timeline's order: the first two that show something make the picture.
    std::vector<peru::P<CTrackListBoxCommonItem>> items;
    double time = 0;
    /// Drawn centred over a transition's split picture (the transition's icon).
    const wxBitmap* transitionIcon = nullptr;
    bool backgroundEnabled = false;
    bool automaticColour = true;
    bool castShadows = false;
    wxColour backgroundColour = *wxBLACK;
    /// Width of the display; its height is width / aspect.
    int width = 640;
    /// The display's shape, also the aspect value of credits and blank backgrounds.
    double aspect = 16.0 / 9.0;
    /// Null: the editor's own skin manager.
    CSkinManager* skins = nullptr;
};

/// A new picture, or null when no item under the time gave one. Each item under the time
/// gives a picture: a clip its video's frame (held 0.2 seconds before the video's end), a
/// picture slide its still (nothing when its thumbnail failed or its drawing throws), a
/// credits item its page over its background and a blank slide its background. One picture
/// is the result as it is; of more, the first two are split along the diagonal (the second
/// scaled to the first's size) with the transition's icon in the middle. Transparent
/// credits are not split: they are laid over the result. Errors of skin pictures of
/// credits and blank slides leave the function. GUI thread.
MED_EXPORT std::unique_ptr<wxBitmap> renderTimelinePictureAt(const STimelinePictureRequest& request);

}  // namespace med
