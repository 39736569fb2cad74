// med/timeline/i_tracklist_box_menu_listener.h: what the slideshow timeline's context
// menu asks of the window that holds it.
#pragma once

namespace med {

/// Implemented by the slideshow editor window; the timeline keeps a plain
/// pointer (may be null: the commands then do nothing). Main thread only.
class ITracklistBoxMenuListener {
public:
    /// "Add" at `seconds` on the timeline.
    virtual void onAddAt(double seconds) = 0;
    /// "Add blank item" at `seconds`.
    virtual void onAddBlankItemAt(double seconds) = 0;
    /// "Edit" on the selection.
    virtual void onEditItem() = 0;

protected:
    ~ITracklistBoxMenuListener() = default;
};

}  // namespace med
