// peru/gui/drag_drop_target_event.h: the event object of
// IDragDropTargetEvent.
#pragma once

#include <cstdint>

#include "peru/gui/event_base.h"
#include "peru/gui/i_drag_drop_target_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The dragged data and source are fixed; position and drop effect follow
/// the drag. Made with `newObject` and kept by the drop target; GUI thread.
class PERU_GUI_EXPORT CDragDropTargetEvent : public CEventBase,
                                             public virtual IDragDropTargetEvent {
public:
    CDragDropTargetEvent(IBase* source, IMultiFormatData* data, const CPoint& position,
                         int32_t flags);
    ~CDragDropTargetEvent() override;

    P<IMultiFormatData> getDraggedData() override;
    CPoint getPosition() override;
    int32_t getFlags() override;

    void setPosition(const CPoint& position);
    void setFlags(int32_t flags);

private:
    P<IMultiFormatData> m_data;
    int32_t m_x;
    int32_t m_y;
    int32_t m_flags;
};

}  // namespace peru::gui
