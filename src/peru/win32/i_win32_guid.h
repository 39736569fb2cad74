// peru/win32/i_win32_guid.h: a GUID with its 16 bytes in Windows layout.
#pragma once

#include <cstdint>

#include "peru/i_guid.h"

namespace peru::win32 {

/// The Windows GUID record: Data1 to Data3 are numbers (printed as such),
/// Data4 eight bytes in order.
struct SGUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

class PERU_EXPORT IWin32GUID : public virtual IGUID {
public:
    virtual SGUID getGUID() const = 0;
};

}  // namespace peru::win32
