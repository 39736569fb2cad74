// med/timeline_items/track_list_box_item_resolver_command_event.cpp: the resolver's result event.
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"

#include "med/timeline_items/track_list_box_video_item.h"

namespace med {

// Carries thumbnails, their times and a date for one video item from the worker to the GUI thread.
// The worker adds images, and the receiver calls makeBitmaps before reading bitmaps. Times, images
// and bitmaps share one index, so missing frames keep an empty entry.
wxDEFINE_EVENT(EVT_TRACK_LIST_BOX_RESOLVER, CTrackListBoxItemResolverCommandEvent);
wxDEFINE_EVENT(EVT_MED_POSTED_COMMAND, wxCommandEvent);

CTrackListBoxItemResolverCommandEvent::CTrackListBoxItemResolverCommandEvent(
    int id, peru::P<CTrackListBoxVideoItem> item)
    : wxCommandEvent(EVT_TRACK_LIST_BOX_RESOLVER, id), m_item(std::move(item)) {}

CTrackListBoxItemResolverCommandEvent::CTrackListBoxItemResolverCommandEvent(
    const CTrackListBoxItemResolverCommandEvent& other)
    : wxCommandEvent(other), m_times(other.m_times), m_date(other.m_date), m_item(other.m_item) {
    // Deep copies: a clone may be handed to another thread than its source.
    for (const wxImage& image : other.m_images)
        m_images.push_back(image.IsOk() ? image.Copy() : wxImage());
    m_bitmaps = other.m_bitmaps;
}

CTrackListBoxItemResolverCommandEvent::~CTrackListBoxItemResolverCommandEvent() = default;

wxEvent* CTrackListBoxItemResolverCommandEvent::Clone() const {
    return new CTrackListBoxItemResolverCommandEvent(*this);
}

// wxImage copies share their pixels through a reference count that is not thread-safe, so the
// event takes its own copy.
void CTrackListBoxItemResolverCommandEvent::addThumbnail(double time, const wxImage& image) {
    m_times.push_back(time);
    m_images.push_back(image.IsOk() ? image.Copy() : wxImage());
}

void CTrackListBoxItemResolverCommandEvent::makeBitmaps() {
    // Equal counts mean the work is done. If thumbnails were added since, the counts differ and
    // all bitmaps are made again.
    if (m_bitmaps.size() == m_images.size())
        return;
    m_bitmaps.clear();
    for (const wxImage& image : m_images)
        m_bitmaps.push_back(image.IsOk() ? wxBitmap(image, 32) : wxBitmap());
}

peru::P<CTrackListBoxVideoItem> CTrackListBoxItemResolverCommandEvent::getItem() const {
    return m_item;
}

}  // namespace med
