// peru/gui/i_size_hint_provider.h: an object that corrects a window's
// computed size request of one kind.
#pragma once

#include "peru/gui/layout_size.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Registered with a window per size-request kind and only consulted by it.
/// GUI thread only.
class PERU_GUI_EXPORT ISizeHintProvider : public virtual IBase {
public:
    /// Adjusts `request`, the window's computed request, in place.
    virtual void adjustSizeRequest(IWindow* window, SLayoutSize& request) = 0;
};

}  // namespace peru::gui
