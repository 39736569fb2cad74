// med/timeline/tracklist_box_copy_paste.h: the holder of the timeline item behind
// Copy and Paste.
#pragma once

#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// Holds the copied item itself (not a duplicate), keeping it alive until
/// the next copy even when the timeline drops it. One per track list box;
/// main thread only. `paste` raises what the target's `assign` raises.
class MED_EXPORT CTracklistBoxCopyPaste : public peru::CObject {
public:
    CTracklistBoxCopyPaste();
    ~CTracklistBoxCopyPaste() override;

    void setItem(CDynamicRowListBoxRowItem* item) { m_copiedItem = item; }
    CDynamicRowListBoxRowItem* getItem() const { return m_copiedItem.get(); }
    /// False while nothing was copied; else whether the target takes the
    /// copied item's kind.
    bool canPaste(const CDynamicRowListBoxRowItem& target) const;
    void paste(CDynamicRowListBoxRowItem& target) const;

private:
    peru::P<CDynamicRowListBoxRowItem> m_copiedItem;
};

}  // namespace med
