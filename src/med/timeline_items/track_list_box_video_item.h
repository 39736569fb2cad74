// med/timeline_items/track_list_box_video_item.h: the common base of the timeline's picture
// and clip items: the file, its rotation, the thumbnails the resolver
// delivered and the cached strip. The leaves live in their own files.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>

#include "med/timeline_items/i_track_list_box_cached_item.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CTrackListBoxItemResolverCommandEvent;
class CTrackListBoxVideoItemResolver;
class ITrackListBoxItemHost;

/// A picture or video file on the slides row. Made by the track list box
/// with `new`, held by `P<>`; main thread only (the resolver copies what it
/// needs at request time). Throws nothing of its own.
class MED_EXPORT CTrackListBoxVideoItem : public CTrackListBoxCommonItem,
                                          public virtual ITrackListBoxCachedItem {
public:
    /// Takes the box's resolver; `box` is not owned and outlives the item.
    CTrackListBoxVideoItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                           const wxFileName& fileName, double from, double to);
    ~CTrackListBoxVideoItem() override;

    /// The base attributes, "filename" (full path, UTF-8) and "rotation".
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;
    /// Deletes the thumbnails and withdraws the request in work.
    virtual void clearThumbnails();
    /// GUI thread: appends the event's thumbnails (made bitmaps here), drops
    /// the strip and repaints the box.
    virtual void applyResolvedData(CTrackListBoxItemResolverCommandEvent& event);

    wxFileName getFileName() const { return m_fileName; }
    /// The file the project refers to ("filename"); a missing picture's
    /// stand-in shows another file than this.
    virtual wxFileName getSavedFileName() const { return m_fileName; }
    /// Radians; a change takes effect at the next request.
    double getRotation() const { return m_rotation; }
    void setRotation(double radians) { m_rotation = radians; }
    /// The first thumbnail within 0.1 s of `time`; null when none. Owned by the item.
    const wxBitmap* getThumbnailAt(double time) const;
    int getThumbnailCount() const { return static_cast<int>(m_thumbnails.size()); }
    /// Asks the resolver for one thumbnail at time 0.
    void requestThumbnail();
    bool hasStripForTesting() const { return m_strip != nullptr; }

protected:
    ITrackListBoxItemHost* getBox() const { return m_box; }
    CTrackListBoxVideoItemResolver& getResolver() const { return *m_resolver; }
    const wxBitmap* getStrip() const { return m_strip.get(); }
    void setStrip(std::unique_ptr<wxBitmap> strip) { m_strip = std::move(strip); }
    void deleteThumbnails() { m_thumbnails.clear(); }

private:
    wxFileName m_fileName;
    double m_rotation = 0;
    std::vector<std::pair<double, std::unique_ptr<wxBitmap>>> m_thumbnails;
    std::unique_ptr<wxBitmap> m_strip;
    peru::P<CTrackListBoxVideoItemResolver> m_resolver;
    ITrackListBoxItemHost* m_box;
};

/// The file of a picture or clip item.
inline wxFileName getTrackItemFileName(const CTrackListBoxVideoItem& item) {
    return item.getFileName();
}

/// The item as a cached one, or null.
inline ITrackListBoxCachedItem* toTrackListBoxCachedItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<ITrackListBoxCachedItem*>(item);
}

}  // namespace med
