// graphics/components/editor_event_forwarder.h: hands a host window's
// command, update-UI and key events to its editor exactly once, so that the
// editor's accelerators work while the focus is elsewhere, without endless
// recursion when the editor passes an event back up to its parent.
#pragma once

#include <map>

#include "graphics_components_export.h"

class wxEvent;
class wxEvtHandler;

namespace graphics::components {

/// A plain member of its host window; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CEditorEventForwarder {
public:
    /// Forwards menu commands, update-UI, key up and down and check boxes.
    CEditorEventForwarder();

    /// What the target's `ProcessEvent` answered; false without a target,
    /// for a type not forwarded (unless `anyType`), and for an event that
    /// shares its type or id with the one being forwarded now. An event of
    /// id 0 is therefore never forwarded.
    bool forward(wxEvent& event, wxEvtHandler* target, bool anyType);

private:
    int m_lastType = 0;
    int m_lastId = 0;
    std::map<int, bool> m_forwardedTypes;
};

}  // namespace graphics::components
