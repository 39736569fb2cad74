// med/music/i_update_slideshow_select_music_dialog.h: how the music dialog tells its slideshow
// variant that the number of titles changed.
#pragma once

#include <cstdint>

namespace med {

/// Implemented by the dialog's variant (borrowed, not reference counted). GUI thread.
class IUpdateSlideshowSelectMusicDialog {
public:
    virtual ~IUpdateSlideshowSelectMusicDialog() = default;
    /// The number of titles after an insertion or a removal.
    virtual void onTrackCountChanged(int32_t count) = 0;
};

}  // namespace med
