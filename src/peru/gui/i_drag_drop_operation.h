// peru/gui/i_drag_drop_operation.h: a drag of multi-format data from a
// toolkit window, made by the window system and run once with `start`.
#pragma once

#include <cstdint>

#include "peru/gui/i_drag_drop_source_listener.h"
#include "peru/i_base.h"
#include "peru/i_multi_format_data.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Effects are masks of 1 copy, 2 move and 4 link. `start` runs on the GUI
/// thread; the readers and the listener list may be used from any thread.
class PERU_GUI_EXPORT IDragDropOperation : public virtual IBase {
public:
    /// Runs the drag to its end; raises `CError` when it has begun before.
    virtual void start() = 0;
    virtual bool hasBegun() = 0;
    virtual bool isFinished() = 0;
    virtual P<IMultiFormatData> getData() = 0;
    virtual int32_t getAllowedEffects() = 0;
    /// The current effect while dragging, the final one after: 0, 1, 2 or 4.
    virtual int32_t getEffect() = 0;
    virtual void setContext(const P<IBase>& context) = 0;
    virtual P<IBase> getContext() = 0;
    virtual void addListener(IDragDropSourceListener* listener) = 0;
    virtual void addOwningListener(IDragDropSourceListener* listener) = 0;
    virtual void removeListener(IDragDropSourceListener* listener) = 0;
};

}  // namespace peru::gui
