// med/timeline_items/i_track_list_box_cached_item.h: a timeline item that keeps a drawn
// strip the track list box drops when the zoom changes.
#pragma once

#include "peru/i_base.h"

namespace med {

/// Implemented by the video and transition items; reference counted
/// through the item. Main thread only.
class ITrackListBoxCachedItem : public virtual peru::IBase {
public:
    /// Forgets the drawn strip; the next paint draws it again.
    virtual void dropCachedBitmap() = 0;
};

}  // namespace med
