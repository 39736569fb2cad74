// med/timeline_items/track_list_box_video_transition_item.h: the transition between two
// slides: its plug-in's icon on a transparent strip; it accepts pastes.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/thread.h>

#include "med/timeline_items/i_track_list_box_cached_item.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CAnimationItem;
class CSkinManager;
class ITrackListBoxItemHost;

/// Made by the track list box; the plug-in comes later with
/// `setTransition`. Main thread; `m_stripLock` serialises the strip.
class MED_EXPORT CTrackListBoxVideoTransitionItem : public CTrackListBoxCommonItem,
                                                    public virtual ITrackListBoxCachedItem {
public:
    /// `box` gives the skin for the selection frame only.
    CTrackListBoxVideoTransitionItem(ITrackListBoxItemHost* box, IDynamicRowListBoxRow* row,
                                     double from, double to);
    ~CTrackListBoxVideoTransitionItem() override;

    void paint(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override;
    bool isSameKind(const CDynamicRowListBoxRowItem& other) const override;
    /// The other transition's plug-in, duration, auto-resize and manual flags.
    void assign(const CDynamicRowListBoxRowItem& other) override;
    /// "type" = "CTrackListBoxVideoTransitionItem".
    void writeXml(TiXmlElement& element) const override;
    void dropCachedBitmap() override;

    peru::P<CAnimationItem> getTransition() const;
    void setTransition(peru::P<CAnimationItem> transition);
    bool isManualTransition() const { return m_manualTransition; }
    void setManualTransition(bool manual) { m_manualTransition = manual; }

private:
    peru::P<CAnimationItem> m_transition;
    bool m_manualTransition = false;
    std::unique_ptr<wxBitmap> m_strip;  // guarded by m_stripLock
    wxCriticalSection m_stripLock;
    CSkinManager* m_skin;
};

inline CTrackListBoxVideoTransitionItem*
toTrackListBoxVideoTransitionItem(CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<CTrackListBoxVideoTransitionItem*>(item);
}
inline const CTrackListBoxVideoTransitionItem*
toTrackListBoxVideoTransitionItem(const CDynamicRowListBoxRowItem* item) {
    return dynamic_cast<const CTrackListBoxVideoTransitionItem*>(item);
}

}  // namespace med
