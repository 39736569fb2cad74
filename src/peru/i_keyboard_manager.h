// peru/i_keyboard_manager.h: key codes, key names and key state.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {

/// Key codes: a positive code is the key's character (letters lower-case);
/// keys without a character have fixed negative codes; 0 is no key. Reached
/// through the platform's global keyboard manager; any thread.
class PERU_EXPORT IKeyboardManager : public virtual IBase {
public:
    /// Whether the key is down as of the event being handled.
    virtual bool isKeyDown(int32_t key) = 0;
    virtual bool isAvailable() = 0;
    /// Whether the key is down now.
    virtual bool isKeyDownAsync(int32_t key) = 0;
    /// "" for 0, the table name, the character itself, or the null string.
    virtual String getKeyName(int32_t key) = 0;
    /// Case-insensitive table name, else a single character's code, else 0.
    virtual int32_t getKeyByName(const String& name) = 0;
};

}  // namespace peru
