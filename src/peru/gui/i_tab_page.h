// peru/gui/i_tab_page.h: a page of a generic tab window.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Held by its tab window. GUI thread only.
class PERU_GUI_EXPORT ITabPage : public virtual IBase {
public:
    virtual String getTitle() = 0;
};

}  // namespace peru::gui
