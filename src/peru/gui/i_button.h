// peru/gui/i_button.h: the toolkit button as its core window reads it: its
// listeners and its chain of click handlers.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IButton;

/// A click handler of a button's chain, called with its user data. The
/// button owns the nodes; a handler may take itself out of the chain.
struct SClickHandler {
    void (*function)(void* userData, IButton* button) = nullptr;
    void* userData = nullptr;
    SClickHandler* next = nullptr;
};

/// The owner of a core button. GUI thread only.
class PERU_GUI_EXPORT IButton : public virtual IWindow {
public:
    /// The button listeners (`IButtonListener`) with their owns flags, in
    /// the order they were added.
    virtual P<IFrailEnum> enumerateButtonListeners() = 0;
    /// The first node of the click-handler chain; null for none.
    virtual SClickHandler* getClickHandlers() = 0;
};

}  // namespace peru::gui
