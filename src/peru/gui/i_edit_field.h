// peru/gui/i_edit_field.h: the toolkit edit field (and edit area) as its
// core window reads it.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of a core edit field or edit area. GUI thread only.
class PERU_GUI_EXPORT IEditField : public virtual IWindow {
public:
    virtual bool isReadOnly() = 0;
    /// 0 for none.
    virtual char16_t getPasswordChar() = 0;
    /// The text-change listeners (`IEditFieldTextChangeListener`) with their
    /// owns flags, in the order they were added.
    virtual P<IFrailEnum> enumerateTextChangeListeners() = 0;
};

}  // namespace peru::gui
