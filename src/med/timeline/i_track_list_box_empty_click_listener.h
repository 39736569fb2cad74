// med/timeline/i_track_list_box_empty_click_listener.h: told when the user clicks a
// timeline that holds nothing yet.
#pragma once

namespace med {

class CTrackListBox;

/// Implemented by the slideshow editor window; the timeline keeps a plain
/// pointer. Main thread only.
class ITrackListBoxEmptyClickListener {
public:
    virtual void onEmptyClick(CTrackListBox* box) = 0;

protected:
    ~ITrackListBoxEmptyClickListener() = default;
};

}  // namespace med
