// peru/gui/i_message_box.h: the toolkit's modal message box.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Made by the window system's message box factory. GUI thread only.
/// Answers: 0 OK, 1 Cancel (also Abort and a box that could not be shown),
/// 2 Yes, 3 No, 4 Retry, 5 Ignore.
class PERU_GUI_EXPORT IMessageBox : public virtual IBase {
public:
    /// Held without a reference.
    virtual void setParentWindow(IWindow* window) = 0;
    /// Held with a reference.
    virtual void setOwnedParentWindow(IWindow* window) = 0;
    virtual P<IWindow> getParentWindow() = 0;
    virtual void setText(const String& text) = 0;
    virtual String getText() = 0;
    virtual void setCaption(const String& caption) = 0;
    virtual String getCaption() = 0;
    /// 1 question, 2 warning, 3 error, any other value information.
    virtual void setIcon(int32_t icon) = 0;
    virtual int32_t getIcon() = 0;
    /// 0 OK, 1 OK and Cancel, 2 Yes and No, 3 Yes, No and Cancel, 4 Retry and
    /// Cancel, 5 Abort, Retry and Ignore (other values as 0).
    virtual void setButtons(int32_t buttons) = 0;
    virtual int32_t getButtons() = 0;
    /// Runs the modal box and answers the button pressed (also `getResult`).
    virtual int32_t show() = 0;
    /// The last answer of `show`; -1 before the first.
    virtual int32_t getResult() = 0;
};

}  // namespace peru::gui
