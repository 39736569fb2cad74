// peru/gui/i_core_edit_field.h: the platform half of an editable text.
#pragma once

#include "peru/gui/i_core_text_display.h"
#include "peru/gui/i_edit_field_text_change_listener.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreEditFieldFactory" (a
/// single line, optionally masked). Every change of the text tells the
/// listeners, the last added first. GUI thread only.
class PERU_GUI_EXPORT ICoreEditField : public virtual ICoreTextDisplay {
public:
    virtual void setReadOnly(bool readOnly) = 0;
    /// Appends without holding; remove the listener before it dies. The
    /// same listener may be added more than once.
    virtual void addTextChangeListener(IEditFieldTextChangeListener* listener) = 0;
    /// Appends and holds a reference.
    virtual void addTextChangeListener(const P<IEditFieldTextChangeListener>& listener) = 0;
    /// False when `listener` is not in the list.
    virtual bool removeTextChangeListener(IEditFieldTextChangeListener* listener) = 0;
    /// Inserts the clipboard's text.
    virtual void paste() = 0;
    /// Only for a field made masked; 0 keeps the current character.
    virtual void setPasswordChar(char16_t character) = 0;
};

}  // namespace peru::gui
