// med/stills/timeline_still.h: the still the preview panes show of a picture slide at a moment:
// the picture at its Ken Burns position over the slideshow's background and shadows.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "med_export.h"

namespace med {

class CSkinManager;
class CTrackListBoxPictureItem;

/// The slideshow's background settings as the stills draw them.
struct SStillBackground {
    bool enabled = false;
    /// The picture's average colour in place of `colour`.
    bool automaticColour = false;
    /// Shadows beside the picture; only with the background.
    bool castShadows = false;
    wxColour colour = *wxBLACK;
};

/// A new `display`-size bitmap of `item` at `position` (0 its start, 1 its end; limited
/// to that range): the background ("gradient.png" of `skins` tinted), the shadows and
/// the picture fitted into the display, cropped and moved by its Ken Burns parameters.
/// Black and without the picture when its file does not load. The last few fitted
/// pictures are kept, so a picture is decoded once while it is scrubbed (again when its
/// file changes). Raises `CError`
/// MissingResource for a missing skin picture. GUI thread.
MED_EXPORT std::unique_ptr<wxBitmap>
renderPictureItemAt(const CTrackListBoxPictureItem& item, double position,
                    const SStillBackground& background, const wxSize& display, CSkinManager& skins);

}  // namespace med
