// peru/gui/event_base.cpp: the held source.
#include "peru/gui/event_base.h"

namespace peru::gui {

CEventBase::CEventBase(IBase* source) : m_source(source) {}

CEventBase::~CEventBase() = default;

P<IBase> CEventBase::getSource() { return m_source; }

}  // namespace peru::gui
