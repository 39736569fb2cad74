// peru/i_guid.h: a globally unique identifier.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// Immutable; any thread may use it.
class PERU_EXPORT IGUID : public virtual IBase {
public:
    /// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, 38 characters.
    virtual String toString() const = 0;
    /// False for null; raises `CCastError` for a GUID of another kind.
    virtual bool equals(const IGUID* other) const = 0;
    /// A new GUID parsed from `text` as the factory parses it, null when the
    /// text is not a GUID.
    virtual P<IGUID> tryParse(const String& text) const = 0;
};

}  // namespace peru
