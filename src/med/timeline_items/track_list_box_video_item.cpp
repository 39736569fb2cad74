// med/timeline_items/track_list_box_video_item.cpp: file, thumbnails and strip of picture
// and clip items.
#include "med/timeline_items/track_list_box_video_item.h"

#include <cmath>

#include <tinyxml.h>

#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"

namespace med {

// Keeps the thumbnails of one media file beside a cached strip. A request goes to the resolver
// obtained from the box, and the answer comes back as an event to applyResolvedData, which appends
// the thumbnails, drops the strip and repaints. The destructor and clearThumbnails withdraw the
// item's request only while it stands first in the resolver's queue.
CTrackListBoxVideoItem::CTrackListBoxVideoItem(ITrackListBoxItemHost* box,
                                               IDynamicRowListBoxRow* row,
                                               const wxFileName& fileName, double from, double to)
    : CTrackListBoxCommonItem(row, from, to), m_fileName(fileName),
      m_resolver(box->getItemResolver()), m_box(box) {}

CTrackListBoxVideoItem::~CTrackListBoxVideoItem() {
    // A queued request holds the item, so none can be left but the one the
    // worker may still name.
    m_resolver->remove(this);
}

void CTrackListBoxVideoItem::writeXml(TiXmlElement& element) const {
    CTrackListBoxCommonItem::writeXml(element);
    element.SetAttribute("filename", getSavedFileName().GetFullPath().utf8_str().data());
    // FromCDouble writes a decimal point in every locale; a quarter turn is saved as 1.570796.
    element.SetAttribute("rotation", wxString::FromCDouble(m_rotation, 6).utf8_str().data());
}

void CTrackListBoxVideoItem::dropCachedBitmap() { m_strip.reset(); }

// Leaves the strip in place; dropCachedBitmap is a separate call.
void CTrackListBoxVideoItem::clearThumbnails() {
    m_thumbnails.clear();
    m_resolver->remove(this);
}

void CTrackListBoxVideoItem::applyResolvedData(CTrackListBoxItemResolverCommandEvent& event) {
    event.makeBitmaps();
    for (int i = 0; i < event.getThumbnailCount(); ++i) {
        const wxBitmap& bitmap = event.getBitmap(i);
        m_thumbnails.emplace_back(event.getTime(i),
                                  bitmap.IsOk() ? std::make_unique<wxBitmap>(bitmap) : nullptr);
    }
    dropCachedBitmap();
    m_box->refreshItems();
}

const wxBitmap* CTrackListBoxVideoItem::getThumbnailAt(double time) const {
    for (const auto& [thumbnailTime, bitmap] : m_thumbnails) {
        // The first match ends the search even when its bitmap is null: an entry at 2.0 answers
        // for 2.05 but not for 2.2.
        if (std::fabs(thumbnailTime - time) < 0.1)
            return bitmap.get();
    }
    return nullptr;
}

void CTrackListBoxVideoItem::requestThumbnail() { m_resolver->request(this, {0.0}); }

}  // namespace med
