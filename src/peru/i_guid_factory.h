// peru/i_guid_factory.h: making GUIDs.
#pragma once

#include "peru/i_guid.h"

namespace peru {

/// The process-wide factory, reached through `getGUIDFactory`
/// (guid_factory.h). Any thread may use it.
class PERU_EXPORT IGUIDFactory : public virtual IBase {
public:
    /// A new random GUID.
    virtual P<IGUID> createGUID() = 0;
    /// Parses "8-4-4-4-12" hexadecimal digits of either case, with or
    /// without braces; other text raises `CException` "Error create GUID"
    /// (type "OS Error").
    virtual P<IGUID> createGUIDFromString(const String& text) = 0;
};

}  // namespace peru
