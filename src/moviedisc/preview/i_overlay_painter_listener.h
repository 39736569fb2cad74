// moviedisc/preview/i_overlay_painter_listener.h: an owner's drawing over the preview picture.
#pragma once

#include "moviedisc_preview_export.h"

class wxDC;
class wxRect;

namespace moviedisc::wx::preview {

/// Implemented by the panel's owner (borrowed, not reference counted). GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT IOverlayPainterListener {
public:
    virtual ~IOverlayPainterListener() = default;
    /// Draws over the picture in area; onWindow is true in a paint event and false when a
    /// picture of the player thread is composed.
    virtual void onPaintOverlay(wxDC& dc, const wxRect& area, bool onWindow) = 0;
};

}  // namespace moviedisc::wx::preview
