// graphics/components/recent_images_list.h: the list of the recent-images
// manager's pictures, newest first.
#pragma once

#include <wx/listctrl.h>

#include "graphics_components_acquire_export.h"

namespace graphics::components {

/// A virtual list over the manager's thumbnails (report view: GTK's list
/// draws virtual lists only so), one column. A window owned by its parent;
/// main thread only; raises nothing.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CRecentImagesList : public wxListView {
public:
    CRecentImagesList(wxWindow* parent, wxWindowID id, const wxPoint& position,
                      const wxSize& size);

    /// The manager's index of list row `item`: the newest picture first.
    int OnGetItemImage(long item) const override;
    /// "Image %IMAGENR%" with count - item.
    wxString OnGetItemText(long item, long column) const override;
};

}  // namespace graphics::components
