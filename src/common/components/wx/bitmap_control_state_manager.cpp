// common/components/wx/bitmap_control_state_manager.cpp
#include "common/components/wx/bitmap_control_state_manager.h"

#include "common/components/wx/i_bitmap_control_base.h"

namespace common::components::wx {

// Keeps one slot of settings per state and works out a state's final settings by following the
// control's fallback links. The control supplies the state count and the links; the slots are
// sized at the first query, not at construction.
CBitmapControlStateManager::CBitmapControlStateManager(IBitmapControlBase* control)
    : m_control(control) {}

CBitmapControlStateManager::~CBitmapControlStateManager() = default;

int CBitmapControlStateManager::getStateCount() {
    if (m_stateCount < 0) {
        // A negative answer leaves the count unset, so the control is asked again next time.
        m_stateCount = m_control->getStateCount();
        m_states.resize(m_stateCount > 0 ? m_stateCount : 0);
    }
    return m_stateCount;
}

peru::P<CBitmapControlState> CBitmapControlStateManager::getState(int index, bool create) {
    // The count query also sizes the vector, so it has to come before the indexing below.
    if (index < 0 || index >= getStateCount())
        return nullptr;
    if (!m_states[index] && create)
        m_states[index] = createState();
    return m_states[index];
}

peru::P<CBitmapControlState> CBitmapControlStateManager::getEffectiveState(int index) {
    peru::P<CBitmapControlState> effective = getState(index, false);
    if (index < 0 || index >= getStateCount())
        return nullptr;
    if (!effective)
        effective = createState();
    // Each fallback completes what the states before it left unset; a chain
    // is at most as long as there are states.
    int fallback = m_control->getFallbackState(index);
    // A fallback without stored settings is skipped, but the chain goes on past it. The step limit
    // also ends a chain that loops.
    for (int steps = 0; fallback >= 0 && steps < getStateCount(); ++steps) {
        if (peru::P<CBitmapControlState> next = getState(fallback, false))
            effective = effective->mergedWith(*next, false);
        fallback = m_control->getFallbackState(fallback);
    }
    // When no fallback had settings to merge, this is the stored state itself, so changing it
    // changes the control's settings.
    return effective;
}

void CBitmapControlStateManager::invalidate(int index) {
    if (peru::P<CBitmapControlState> state = getState(index, false))
        state->cachedSize = wxSize(0, 0);
    if (!m_control->isBaseState(index))
        return;
    for (int other = 0; other < getStateCount(); ++other)
        if (other != index && m_control->getFallbackState(other) == index)
            if (peru::P<CBitmapControlState> state = getState(other, false))
                state->cachedSize = wxSize(0, 0);
}

peru::P<CBitmapControlState> CBitmapControlStateManager::createState() {
    return peru::newObject<CBitmapControlState>();
}

}  // namespace common::components::wx
