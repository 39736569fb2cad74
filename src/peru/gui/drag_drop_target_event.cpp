// peru/gui/drag_drop_target_event.cpp: the data, the moving point and the
// drop effect.
#include "peru/gui/drag_drop_target_event.h"

namespace peru::gui {

// Carries one drag over a target: the data pointer is held from construction on, while position
// and flags are overwritten as the drag proceeds. The point is split into two integers here and
// put together again by getPosition.
CDragDropTargetEvent::CDragDropTargetEvent(IBase* source, IMultiFormatData* data,
                                           const CPoint& position, int32_t flags)
    : CEventBase(source), m_data(data), m_x(position.x), m_y(position.y), m_flags(flags) {}

CDragDropTargetEvent::~CDragDropTargetEvent() = default;

P<IMultiFormatData> CDragDropTargetEvent::getDraggedData() { return m_data; }

CPoint CDragDropTargetEvent::getPosition() { return CPoint{m_x, m_y}; }

int32_t CDragDropTargetEvent::getFlags() { return m_flags; }

void CDragDropTargetEvent::setPosition(const CPoint& position) { setPointPair(m_x, m_y, position); }

// Replaces the whole value; to change a single bit, start from getFlags.
void CDragDropTargetEvent::setFlags(int32_t flags) { m_flags = flags; }

}  // namespace peru::gui
