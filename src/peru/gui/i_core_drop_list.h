// peru/gui/i_core_drop_list.h: the platform half of a drop list.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_text_display.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDropListItem;
class IDropListTextChangeListener;

/// Made by the window system's drop-list factory for an `IDropList`, held by
/// it. The item operations come in pairs: an announcement, then the change
/// with the same arguments. GUI thread only; indices outside the list are
/// ignored.
class PERU_GUI_EXPORT ICoreDropList : public virtual ICoreTextDisplay {
public:
    virtual void beforeInsertItem(int32_t index, IDropListItem* item) = 0;
    virtual void insertItem(int32_t index, IDropListItem* item) = 0;
    virtual void beforeRemoveItem(IDropListItem* item, int32_t index) = 0;
    /// The index alone decides.
    virtual void removeItem(IDropListItem* item, int32_t index) = 0;
    virtual void beforeRemoveAllItems() = 0;
    virtual void removeAllItems() = 0;
    /// The owner's answer.
    virtual int32_t indexOf(IDropListItem* item) = 0;
    /// Tells the owner the selection that resulted (-1 for a bad index).
    virtual void setSelectedIndex(int32_t index) = 0;
    /// Shows the item's new text in place; -1, and nothing sent, for an item
    /// the owner does not know.
    virtual int32_t updateItem(IDropListItem* item) = 0;
    virtual void addTextChangeListener(IDropListTextChangeListener* listener) = 0;
    virtual void addOwnedTextChangeListener(IDropListTextChangeListener* listener) = 0;
    /// False when `listener` was not added.
    virtual bool removeTextChangeListener(IDropListTextChangeListener* listener) = 0;
};

}  // namespace peru::gui
