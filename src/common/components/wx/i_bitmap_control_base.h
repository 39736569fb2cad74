// common/components/wx/i_bitmap_control_base.h: what the state manager asks
// of a skinned control: its states, the current one and their fallbacks.
#pragma once

#include "common_components_wx_export.h"

namespace common::components::wx {

/// Implemented by the skinned control itself (a window, not reference
/// counted); the state manager holds it without owning it. Main thread only;
/// raises nothing.
class COMMON_COMPONENTS_WX_EXPORT IBitmapControlBase {
public:
    virtual ~IBitmapControlBase() = default;

    virtual int getStateCount() = 0;
    virtual int getCurrentState() = 0;
    /// The state whose settings complete `state`'s; negative for none.
    virtual int getFallbackState(int state) = 0;
    /// True for a state that others fall back to.
    virtual bool isBaseState(int state) = 0;
};

}  // namespace common::components::wx
