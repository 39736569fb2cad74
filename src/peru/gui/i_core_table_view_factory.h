// peru/gui/i_core_table_view_factory.h: the window system's maker of a table view's core window,
// registered under "peru.gui.CoreTableViewFactory".
#pragma once

#include "peru/gui/i_core_table_view.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/p_frail.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Registered by the platform window system; GUI thread only. `create`
/// answers a new core window for `peer`, or raises the window-creation error
/// (`CCastError` for a peer of the wrong kind or without a realised parent).
class PERU_GUI_EXPORT ICoreTableViewFactory : public virtual IBase {
public:
    /// `reference` is the peer's and is passed on unused.
    virtual P<ICoreTableView> create(IWindow* peer, const PFrail<IBase>& reference) = 0;
};

}  // namespace peru::gui
