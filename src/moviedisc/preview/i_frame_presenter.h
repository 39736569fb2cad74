// moviedisc/preview/i_frame_presenter.h: where the preview's player thread hands each picture
// it made, and the picture record itself.
#pragma once

#include "moviedisc_preview_export.h"

#include <cstdint>
#include <vector>

#include "peru/i_base.h"

namespace moviedisc::wx::preview {

/// One picture of the inner area: B, G, R, A bytes per pixel (0xAARRGGBB words), rows top
/// first, width words each; with the player's state when it was made.
struct SPlayerFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    /// Movie time of the picture in seconds; -1 for the idle picture.
    double pictureTime = -1;
    bool stopped = false;
    bool buffering = false;
};

/// Takes the player's pictures: the panel's one-slot mailbox, which the GUI thread drains and
/// draws, or a recording presenter in tests. present is called on the player thread only and
/// must not wait for the GUI thread.
class MOVIEDISC_PREVIEW_EXPORT IFramePresenter : public virtual peru::IBase {
public:
    virtual void present(SPlayerFrame&& frame) = 0;
};

}  // namespace moviedisc::wx::preview
