// peru/win32/guid_factory.cpp: random and parsed GUIDs.
#include "peru/win32/guid_factory.h"

#include "peru/exception.h"
#include "peru/win32/creators.h"
#include "peru/win32/guid.h"
#include "peru/win32/os/uuid.h"

namespace peru::win32 {

P<IGUID> CGUIDFactory::createGUID() {
    std::array<uint8_t, 16> bytes = os::generateRandomUuid();
    // The bytes go through fromUuidBytes, so the GUID's text shows them in the order in which they
    // were generated.
    return newObject<CGUID>(CGUID::fromUuidBytes(bytes.data()));
}

P<IGUID> CGUIDFactory::createGUIDFromString(const String& text) {
    SGUID guid;
    // Unlike CGUID::tryParse, which answers null, unreadable text is an exception here, so the
    // result is never null.
    if (!CGUID::parse(text, guid))
        throw CException("Error create GUID", "OS Error");
    return newObject<CGUID>(guid);
}

P<IGUIDFactory> createGUIDFactory() {
    return newObject<CGUIDFactory>();
}

}  // namespace peru::win32
