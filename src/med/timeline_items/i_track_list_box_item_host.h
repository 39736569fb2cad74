// med/timeline_items/i_track_list_box_item_host.h: what a timeline item asks of the track
// list box that made it: the thumbnail resolver, the skin, repaints,
// removals and the editor services behind clips.
#pragma once

#include <wx/string.h>

class wxEvtHandler;

namespace med {

class CDynamicRowListBoxRowItem;
class CKVRVideoManager;
class CMovieDiscHandler;
class CSkinManager;
class CTrackListBoxVideoItemResolver;

/// Implemented by the track list box (tests give a small double). Items
/// keep a plain pointer to it and never own it. Main thread only.
class ITrackListBoxItemHost {
public:
    /// The resolver every video item of this box shares; never null.
    virtual CTrackListBoxVideoItemResolver* getItemResolver() = 0;
    virtual CSkinManager& getSkin() = 0;
    /// Width divided by height of the show (4/3 or 16/9).
    virtual double getAspectRatioValue() const = 0;
    /// Width in pixels of the show's pictures.
    virtual int getDisplayWidth() const = 0;
    /// Repaints the whole box, erasing the background.
    virtual void refreshItems() = 0;
    /// Takes the item out of its row (as the user's Delete would).
    virtual void removeItem(CDynamicRowListBoxRowItem* item) = 0;
    /// The movie engine binding and the video manager; either may be null.
    virtual CMovieDiscHandler* getMovieDiscHandler() = 0;
    virtual CKVRVideoManager* getVideoManager() = 0;
    /// One entry of the editor log.
    virtual void writeLog(const wxString& text) = 0;

protected:
    ~ITrackListBoxItemHost() = default;
};

}  // namespace med
