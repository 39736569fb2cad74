// peru/empty_enum.h: the enumeration that is always at its end.
#pragma once

#include <cstdint>

#include "peru/i_enum.h"
#include "peru/object.h"

namespace peru {

/// Answers no elements: `next` raises `CEndOfEnumError` naming the
/// enumerator each time it is asked. Made with `newObject`; any thread.
class PERU_EXPORT CEmptyEnum : public CObject, public virtual IEnum {
public:
    CEmptyEnum();
    ~CEmptyEnum() override;

    bool hasNext() override;
    int32_t getCount() override;
    void next(PC<IBase>& element) override;
    void next(P<IBase>& element) override;
    void reset() override;
};

}  // namespace peru
