#include "graphics/components/event_hub.h"

#include <algorithm>

#include "graphics/components/notify_event.h"

namespace graphics::components {

CEventHubBase::CEventHubBase(int eventType, wxEvtHandler* source)
    : m_source(source), m_connector(std::make_unique<CHubConnector>(this)) {
    if (eventType > 0)
        m_eventTypes.push_back(eventType);
}

CEventHubBase::~CEventHubBase() {
    if (m_source) {
        for (const auto& [id, connected] : m_connectedIds)
            for (int type : m_eventTypes)
                m_source->Disconnect(id, id, type,
                                     wxEventHandler(CEventHubBase::CHubConnector::onEvent), nullptr,
                                     m_connector.get());
    }
}

void CEventHubBase::add(wxEvtHandler* target, NotifyHandler handler) {
    connect(m_currentId);
    m_entries.push_back({handler, target, m_currentId});
}

void CEventHubBase::remove(wxEvtHandler* target) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [target](const SEntry& entry) { return entry.target == target; }),
                    m_entries.end());
}

void CEventHubBase::connect(int id) {
    if (!m_source || m_connectedIds.count(id))
        return;
    for (int type : m_eventTypes)
        m_source->Connect(id, id, type, wxEventHandler(CEventHubBase::CHubConnector::onEvent),
                          nullptr, m_connector.get());
    m_connectedIds[id] = true;
}

void CEventHubBase::dispatch(CNotifyEvent& event) {
    for (const SEntry& entry : m_entries) {
        if (entry.handler && entry.target && (entry.id == event.GetId() || entry.id == -1))
            (entry.target->*entry.handler)(event);
    }
}

void CEventHubBase::CHubConnector::onEvent(wxEvent& event) {
    CNotifyEvent notification(event.GetId());
    m_hub->dispatch(notification);
}

peru::P<CCustomEventHub> createCustomEventHub() { return peru::newObject<CCustomEventHub>(); }

}  // namespace graphics::components
