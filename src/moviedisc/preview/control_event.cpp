// moviedisc/preview/control_event.cpp
#include "moviedisc/preview/control_event.h"

namespace moviedisc::wx::preview {

wxDEFINE_EVENT(EVT_PREVIEW_CONTROL, CwxControlEvent);

CwxControlEvent::CwxControlEvent(peru::P<IControl> control, int data)
    : wxEvent(kWindowId, EVT_PREVIEW_CONTROL), m_control(std::move(control)), m_data(data) {}

}  // namespace moviedisc::wx::preview
