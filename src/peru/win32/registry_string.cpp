#include "peru/win32/registry_string.h"

#include "peru/exception.h"
#include "peru/p.h"

namespace peru::win32 {

String readRegistryString(ERegistryBaseKey root, const String& keyPath, const String& valueName,
                          const String& defaultValue) {
    String value{SNull()};
    try {
        P<CRegistryValueStore> store =
            newObject<CRegistryValueStore>(root, keyPath, kValueStoreRead);
        value = store->getString(valueName, String(SNull()), nullptr);
    } catch (const CException&) {
        // The caller asked a question with a fallback: whatever kept the
        // value from being read (a broken hive, a value of another type)
        // leaves the fallback as the answer.
    }
    return value->isNull() ? defaultValue : value;
}

}  // namespace peru::win32
