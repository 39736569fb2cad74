// common/components/wx/bitmap_control_state_manager.h: the per-state settings
// of one skinned control and the effective state after fallbacks.
#pragma once

#include <vector>

#include "common/components/wx/bitmap_control_state.h"
#include "common_components_wx_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace common::components::wx {

class IBitmapControlBase;

/// Holds one state slot per state of its control, filled on first use.
/// Made with `newObject` by the control, which it refers to without owning.
/// Main thread only; raises nothing.
class COMMON_COMPONENTS_WX_EXPORT CBitmapControlStateManager : public peru::CObject {
public:
    explicit CBitmapControlStateManager(IBitmapControlBase* control);
    ~CBitmapControlStateManager() override;

    /// The state count, asked of the control the first time.
    int getStateCount();
    /// The stored state of `index`, made with `createState` when `create` is
    /// set and none is stored; null for an index outside the states.
    peru::P<CBitmapControlState> getState(int index, bool create);
    /// The stored state (or an empty one) completed along the fallback
    /// chain; null for an index outside the states.
    peru::P<CBitmapControlState> getEffectiveState(int index);
    /// Forgets the cached size of `index` and, for a base state, of every
    /// state that falls back to it.
    void invalidate(int index);

    virtual peru::P<CBitmapControlState> createState();

private:
    IBitmapControlBase* m_control;
    int m_stateCount = -1;
    std::vector<peru::P<CBitmapControlState>> m_states;
};

}  // namespace common::components::wx
