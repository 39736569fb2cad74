// peru/gui/i_message_box_factory.h: the window system's maker of message
// boxes, registered under "peru.gui.MessageBoxFactory".
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IMessageBox;
class IWindow;

/// Registered by the platform window system; GUI thread only. `icon`: 1
/// question, 2 warning, 3 error, else information; `buttons`: 0 OK, 1 OK
/// and Cancel, 2 Yes and No, 3 Yes, No and Cancel, 4 Retry and Cancel, 5
/// Abort, Retry and Ignore.
class PERU_GUI_EXPORT IMessageBoxFactory : public virtual IBase {
public:
    virtual P<IMessageBox> create(const String& caption, const String& text, int32_t icon,
                                  int32_t buttons) = 0;
    /// Makes a message box, gives it `owner` (without a reference) unless
    /// null, runs it modally and answers its result (0 OK, 1 Cancel or
    /// Abort, 2 Yes, 3 No, 4 Retry, 5 Ignore).
    virtual int32_t show(IWindow* owner, const String& caption, const String& text, int32_t icon,
                         int32_t buttons) = 0;
};

}  // namespace peru::gui
