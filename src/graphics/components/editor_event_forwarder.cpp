#include "graphics/components/editor_event_forwarder.h"

#include <wx/event.h>

namespace graphics::components {

namespace {
/// Puts the forwarder back as it was however `ProcessEvent` ends, so that an
/// exception does not make it refuse every later event, and a forward nested
/// in another does not lift the outer one's guard: the outer event, coming
/// back up from the target, would be forwarded again without end.
class CForwardScope {
public:
    CForwardScope(int& type, int& id, const wxEvent& event)
        : m_type(type), m_id(id), m_outerType(type), m_outerId(id) {
        m_type = event.GetEventType();
        m_id = event.GetId();
    }
    ~CForwardScope() {
        m_type = m_outerType;
        m_id = m_outerId;
    }

private:
    int& m_type;
    int& m_id;
    int m_outerType;
    int m_outerId;
};
}  // namespace

CEditorEventForwarder::CEditorEventForwarder() {
    for (int type : {int(wxEVT_COMMAND_MENU_SELECTED), int(wxEVT_UPDATE_UI), int(wxEVT_KEY_UP),
                     int(wxEVT_KEY_DOWN), int(wxEVT_COMMAND_CHECKBOX_CLICKED)})
        m_forwardedTypes[type] = true;
}

bool CEditorEventForwarder::forward(wxEvent& event, wxEvtHandler* target, bool anyType) {
    if (!target)
        return false;
    if (!anyType && !m_forwardedTypes[event.GetEventType()])
        return false;
    if (event.GetId() == m_lastId || event.GetEventType() == m_lastType)
        return false;
    CForwardScope scope(m_lastType, m_lastId, event);
    return target->ProcessEvent(event);
}

}  // namespace graphics::components
