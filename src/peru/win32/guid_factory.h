// peru/win32/guid_factory.h: the platform's GUID factory.
#pragma once

#include "peru/i_guid_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// New GUIDs are random (version 4) UUIDs from libuuid. Made by
/// `createGUIDFactory`, held by the registry; any thread may use it.
class PERU_EXPORT CGUIDFactory : public CObject, public virtual IGUIDFactory {
public:
    P<IGUID> createGUID() override;
    P<IGUID> createGUIDFromString(const String& text) override;
};

}  // namespace peru::win32
