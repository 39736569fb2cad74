// web/portal_base.cpp
#include "web/portal_base.h"

namespace portal {

// Stores a portal's numbered properties and its listeners, and adds sign-out for portals that sign
// in by OAuth2. Subclasses report their progress through notifyProgress, whose false result means
// that a listener refused to go on.
CPortalBase::CPortalBase() = default;

CPortalBase::~CPortalBase() = default;

void CPortalBase::setProperty(int32_t id, const peru::String& value) { m_properties[id] = value; }

// Looks up with find, so asking for an unset id does not insert an empty entry.
peru::String CPortalBase::getProperty(int32_t id, const peru::String& defaultValue) {
    auto found = m_properties.find(id);
    return found == m_properties.end() ? defaultValue : found->second;
}

void CPortalBase::addListener(IPortalListener* listener) { m_listeners.add(listener, false); }

void CPortalBase::addOwnedListener(IPortalListener* listener) { m_listeners.add(listener, true); }

bool CPortalBase::removeListener(IPortalListener* listener) {
    return m_listeners.remove(listener);
}

void CPortalBase::removeAllListeners() {
    while (m_listeners.getCount() > 0)
        m_listeners.remove(m_listeners.get(0));
}

bool CPortalBase::notifyProgress(ICallbackData* data) {
    // The count is read again on each pass, because a listener may change the list during its
    // call.
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        // Held for its call, so that it may unregister itself meanwhile.
        peru::P<IPortalListener> listener(m_listeners.get(i));
        if (listener && !listener->onProgress(data))
            return false;
    }
    // With no listeners the answer is also true.
    return true;
}

CPortalBaseOAuth2::CPortalBaseOAuth2() = default;

CPortalBaseOAuth2::~CPortalBaseOAuth2() = default;

void CPortalBaseOAuth2::signOut() {
    if (m_oauth)
        m_oauth->signOut();
}

}  // namespace portal
