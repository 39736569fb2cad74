// peru/win32/guid.h: the platform's GUID object and its text form.
#pragma once

#include "peru/object.h"
#include "peru/win32/i_win32_guid.h"

namespace peru::win32 {

/// An immutable GUID. Made by `CGUIDFactory`; any thread may use it.
class PERU_EXPORT CGUID : public CObject, public virtual IWin32GUID {
public:
    explicit CGUID(const SGUID& guid);

    String toString() const override;
    bool equals(const IGUID* other) const override;
    P<IGUID> tryParse(const String& text) const override;
    SGUID getGUID() const override;

    /// Reads "8-4-4-4-12" hexadecimal digits of either case, with or
    /// without one enclosing pair of braces; false for any other text.
    static bool parse(const String& text, SGUID& guid);
    /// The GUID of a UUID's 16 bytes in their stored (big-endian) order.
    static SGUID fromUuidBytes(const uint8_t bytes[16]);

private:
    SGUID m_guid;
};

}  // namespace peru::win32
