// med/timeline_items/track_list_box_item_resolver_command_event.h: the result the thumbnail
// resolver posts to the track list box: thumbnails at times, the picture's
// date, for one item; also the event of a picture that did not load.
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/image.h>

#include "med_export.h"
#include "peru/p.h"

namespace med {

class CTrackListBoxVideoItem;

/// Ids of the commands the resolver posts.
enum EResolverCommand : int {
    kResolverResultCommand = 6543,  ///< thumbnails for an item, to the track list box
    kPictureFailedCommand = 6551,   ///< a picture did not load, to the track list box
    kResolverIdleCommand = 6552,    ///< the worker ran dry, to the idle handler
};

/// Made on the worker with images only (the toolkit's bitmaps belong to the
/// GUI thread), queued to the handler, which owns it; `makeBitmaps` turns the
/// images into bitmaps on the GUI thread before the item takes them. Keeps
/// the item alive. Throws nothing.
class MED_EXPORT CTrackListBoxItemResolverCommandEvent : public wxCommandEvent {
public:
    CTrackListBoxItemResolverCommandEvent(int id, peru::P<CTrackListBoxVideoItem> item);
    CTrackListBoxItemResolverCommandEvent(const CTrackListBoxItemResolverCommandEvent& other);
    ~CTrackListBoxItemResolverCommandEvent() override;

    wxEvent* Clone() const override;

    /// Takes the image's pixels; an invalid image stands for a missing frame.
    void addThumbnail(double time, const wxImage& image);
    void setDate(const wxDateTime& date) { m_date = date; }
    wxDateTime getDate() const { return m_date; }
    int getThumbnailCount() const { return static_cast<int>(m_times.size()); }
    double getTime(int index) const { return m_times[index]; }
    const wxImage& getImage(int index) const { return m_images[index]; }
    /// GUI thread: makes one bitmap per image (an invalid one for an invalid
    /// image); later calls change nothing.
    void makeBitmaps();
    /// After `makeBitmaps`.
    const wxBitmap& getBitmap(int index) const { return m_bitmaps[index]; }
    peru::P<CTrackListBoxVideoItem> getItem() const;

private:
    std::vector<double> m_times;
    std::vector<wxImage> m_images;
    std::vector<wxBitmap> m_bitmaps;
    wxDateTime m_date;
    peru::P<CTrackListBoxVideoItem> m_item;
};

/// The type of the resolver's events (6543 and 6551).
MED_EXPORT wxDECLARE_EVENT(EVT_TRACK_LIST_BOX_RESOLVER, CTrackListBoxItemResolverCommandEvent);
/// The type of the editor's other posted commands, told apart by id (6552).
MED_EXPORT wxDECLARE_EVENT(EVT_MED_POSTED_COMMAND, wxCommandEvent);

}  // namespace med
