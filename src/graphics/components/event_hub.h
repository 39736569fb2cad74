// graphics/components/event_hub.h: synchronous notification lists. Observers
// register a member function of a wxEvtHandler; `dispatch` calls every one
// whose id matches the event's id (or that registered with -1).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <wx/event.h>

#include "graphics_components_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics::components {

class CNotifyEvent;

/// The handler type of every hub.
using NotifyHandler = void (wxEvtHandler::*)(CNotifyEvent&);

/// Reference counted (`peru::P`); entries live as long as the hub, targets
/// are not owned. With an event source the hub also takes the listed event
/// types from it (no hub of the editor has one). Main thread only; a handler
/// must not destroy the hub's owner or add entries during a dispatch.
class GRAPHICS_COMPONENTS_EXPORT CEventHubBase : public peru::CObject {
public:
    /// `eventType` above 0 is taken from `source` (may be null).
    CEventHubBase(int eventType, wxEvtHandler* source);
    ~CEventHubBase() override;

    /// Registers `handler` on `target` under the current id (-1: every id).
    void add(wxEvtHandler* target, NotifyHandler handler);
    /// Drops every entry of `target`, for a listener that goes before the hub;
    /// not during a dispatch.
    void remove(wxEvtHandler* target);
    int getEntryCount() const { return int(m_entries.size()); }
    /// Connects the source's event types for `id`, once per id.
    void connect(int id);
    void dispatch(CNotifyEvent& event);
    int getCurrentId() const { return m_currentId; }

    /// Takes the source's events and dispatches them through its hub.
    class CHubConnector : public wxEvtHandler {
    public:
        explicit CHubConnector(CEventHubBase* hub) : m_hub(hub) {}
        void onEvent(wxEvent& event);

    private:
        CEventHubBase* m_hub;  // owns this connector
    };

private:
    struct SEntry {
        NotifyHandler handler;
        wxEvtHandler* target;
        int id;
    };

    wxEvtHandler* m_source;
    std::vector<SEntry> m_entries;
    std::vector<int> m_eventTypes;
    int m_currentId = -1;
    std::map<int, bool> m_connectedIds;
    std::unique_ptr<CHubConnector> m_connector;
};

class GRAPHICS_COMPONENTS_EXPORT CEventHub : public CEventHubBase {
public:
    using CEventHubBase::CEventHubBase;
};

/// The hub of the canvas and the editor: no source, no event type.
class GRAPHICS_COMPONENTS_EXPORT CCustomEventHub : public CEventHub {
public:
    CCustomEventHub() : CEventHub(0, nullptr) {}
};

GRAPHICS_COMPONENTS_EXPORT peru::P<CCustomEventHub> createCustomEventHub();

}  // namespace graphics::components
