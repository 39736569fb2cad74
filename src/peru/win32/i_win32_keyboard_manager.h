// peru/win32/i_win32_keyboard_manager.h: the platform's virtual-key codes of
// the base library's key codes.
#pragma once

#include "peru/i_keyboard_manager.h"

namespace peru::win32 {

class PERU_EXPORT IWin32KeyboardManager : public virtual IKeyboardManager {
public:
    /// 0 when the virtual key is not in the table.
    virtual int32_t getKeyFromVirtualKey(int32_t virtualKey) = 0;
    /// 0 when the key is not in the table.
    virtual int32_t getVirtualKeyFromKey(int32_t key) = 0;
};

}  // namespace peru::win32
