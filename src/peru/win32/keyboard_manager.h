// peru/win32/keyboard_manager.h: the key tables and the key state. The state
// of a key comes from the GUI toolkit through a hook that the GUI installs
// (the base library does not link the toolkit); without it no key is down.
#pragma once

#include "peru/object.h"
#include "peru/simple_hash_table.h"
#include "peru/win32/i_win32_keyboard_manager.h"

namespace peru::win32 {

/// Answers whether the key with the given virtual-key code is down.
using KeyStateQuery = bool (*)(int32_t virtualKey);

/// Installs (or with null, removes) the key state query; the GUI calls it once
/// a display exists. Any thread.
PERU_EXPORT void setKeyStateQuery(KeyStateQuery query);

/// The global keyboard manager (`getKeyboardManager`); tables fixed at
/// construction, so any thread may use it.
class PERU_EXPORT CKeyboardManager : public CObject, public virtual IWin32KeyboardManager {
public:
    CKeyboardManager();
    ~CKeyboardManager() override;

    bool isKeyDown(int32_t key) override;
    bool isAvailable() override;
    bool isKeyDownAsync(int32_t key) override;
    String getKeyName(int32_t key) override;
    int32_t getKeyByName(const String& name) override;
    int32_t getKeyFromVirtualKey(int32_t virtualKey) override;
    int32_t getVirtualKeyFromKey(int32_t key) override;

private:
    void enter(int32_t key, int32_t virtualKey, const String& name);

    TSimpleHashTable<int32_t, int32_t> m_virtualKeyToKey;
    TSimpleHashTable<int32_t, int32_t> m_keyToVirtualKey;
    TSimpleHashTable<String, int32_t> m_nameToKey;
    TSimpleHashTable<int32_t, String> m_keyToName;
};

PERU_EXPORT const P<IWin32KeyboardManager>& getKeyboardManager();

}  // namespace peru::win32
