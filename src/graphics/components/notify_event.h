// graphics/components/notify_event.h: the event the canvas and the editor
// send through their notification hubs (event_hub.h).
#pragma once

#include <wx/event.h>

#include "graphics_components_export.h"

namespace peru {
class IBase;
}

namespace graphics::components {

/// A wxEvent of type wxEVT_NULL with a sender (left null by every sender)
/// and a payload (an element, a screen control, or null); neither is owned.
/// Made on the stack for one synchronous dispatch; main thread only.
class GRAPHICS_COMPONENTS_EXPORT CNotifyEvent : public wxEvent {
public:
    explicit CNotifyEvent(int id = 0, peru::IBase* payload = nullptr);

    /// Id 0 and type wxEVT_NULL, carrying the same two pointers.
    wxEvent* Clone() const override;

    peru::IBase* getSender() const { return m_sender; }
    void setSender(peru::IBase* sender) { m_sender = sender; }
    peru::IBase* getPayload() const { return m_payload; }

private:
    peru::IBase* m_sender = nullptr;
    peru::IBase* m_payload = nullptr;
};

}  // namespace graphics::components
