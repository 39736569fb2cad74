// peru/win32/i_win32_system_message_handler.h: a hook offered every message
// that the system object's loops take from the queue.
#pragma once

#include "peru/i_base.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

class PERU_EXPORT IWin32SystemMessageHandler : public virtual IBase {
public:
    /// True when the hook consumed the message: older hooks and the window do
    /// not see it.
    virtual bool handleMessage(MSG* message) = 0;
};

}  // namespace peru::win32
