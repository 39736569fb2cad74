// med/timeline_skin_colours.h: the editor skin colours the timeline's items
// and rows paint with, by the skin's colour index.
#pragma once

#include <wx/colour.h>

#include "med_export.h"

namespace med {

/// Skin colour indices of the timeline: resize handles, and the handles
/// under the mouse or being dragged.
enum ETimelineSkinColour : int {
    kResizeHandleColour = 14,
    kActiveResizeHandleColour = 15,
};

/// The skin's colour at `index` (black for an index the timeline does not
/// use). Main thread.
MED_EXPORT wxColour getTimelineSkinColour(int index);

}  // namespace med
