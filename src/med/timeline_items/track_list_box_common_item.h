// med/timeline_items/track_list_box_common_item.h: the common base of the editor timeline's
// items: the auto-resize flag, the cached picture hook and the resize
// handles. The leaf items live in their own files.
#pragma once

#include "med/row_list_box/dynamic_row_list_box_row_item.h"

namespace med {

/// A timeline item that the slideshow may re-time by itself while
/// `isAutoresizable`. Made and owned as its base; main thread.
class MED_EXPORT CTrackListBoxCommonItem : public CDynamicRowListBoxRowItem {
public:
    CTrackListBoxCommonItem(IDynamicRowListBoxRow* row, double from, double to);
    ~CTrackListBoxCommonItem() override;

    int hitArea(int x, int y, int handleSize,
                const SDynamicRowListBoxContext& context) const override;
    void setFrom(double from) override;
    void setTo(double to) override;
    /// The base attributes, then "autoresizable".
    void writeXml(TiXmlElement& element) const override;
    /// Drops the picture a leaf caches for painting; the base has none.
    virtual void dropCachedBitmap();

    bool isAutoresizable() const { return m_autoresizable; }
    void setAutoresizable(bool autoresizable) { m_autoresizable = autoresizable; }
    /// The square grips of the enabled edges, for the active item only and
    /// when `itemRect` is at least two handles wide; both take the highlight
    /// colour while the mouse is over either or the item is being resized.
    void paintResizeHandles(wxDC& dc, const wxRect& itemRect, int handleSize,
                            const SDynamicRowListBoxContext& context) const;

private:
    bool m_autoresizable = true;
};

}  // namespace med
