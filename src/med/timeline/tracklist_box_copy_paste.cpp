// med/timeline/tracklist_box_copy_paste.cpp: the copy holder.
#include "med/timeline/tracklist_box_copy_paste.h"

namespace med {

// Keeps a counted reference to one copied item and hands it to the target's isSameKind or assign;
// paste checks that an item is held, not its kind.
CTracklistBoxCopyPaste::CTracklistBoxCopyPaste() = default;

CTracklistBoxCopyPaste::~CTracklistBoxCopyPaste() = default;

bool CTracklistBoxCopyPaste::canPaste(const CDynamicRowListBoxRowItem& target) const {
    return m_copiedItem && target.isSameKind(*m_copiedItem);
}

void CTracklistBoxCopyPaste::paste(CDynamicRowListBoxRowItem& target) const {
    if (m_copiedItem)
        target.assign(*m_copiedItem);
}

}  // namespace med
