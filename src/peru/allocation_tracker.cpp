#include "peru/allocation_tracker.h"

#include "peru/global_obj_factory.h"

namespace peru {

void CAllocationTracker::allocated(int32_t bytes) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i)
        m_listeners.get(i)->allocated(bytes);
}

void CAllocationTracker::freed(int32_t bytes) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i)
        m_listeners.get(i)->freed(bytes);
}

void CAllocationTracker::addListener(IAllocationTrackerListener* listener) {
    m_listeners.add(listener, false);
}

void CAllocationTracker::addOwnedListener(IAllocationTrackerListener* listener) {
    m_listeners.add(listener, true);
}

bool CAllocationTracker::removeListener(IAllocationTrackerListener* listener) {
    return m_listeners.remove(listener);
}

namespace {

P<IAllocationTracker> createAllocationTracker() { return newObject<CAllocationTracker>(); }

}  // namespace

const P<IAllocationTracker>& getAllocationTracker() {
    static char key;
    return getGlobalObject<IAllocationTracker>(&key, &createAllocationTracker);
}

}  // namespace peru
