// peru/i_frail_enum.h: the enumerator over a listener list.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p_frail.h"

namespace peru {

/// Walks the entries of a `TFrailArray`; made by its `createEnum`. Confined
/// to the thread that made it, like the list.
class PERU_EXPORT IFrailEnum : public virtual IBase {
public:
    /// True while entries are left.
    virtual bool hasNext() = 0;
    /// The number of entries of the list, not the number left.
    virtual int32_t getCount() = 0;
    /// The next entry with its `owns` flag (adding a count when it owns);
    /// raises `CEndOfEnumError` past the end.
    virtual PFrail<IBase> next() = 0;
    /// Back to the first entry.
    virtual void reset() = 0;
};

}  // namespace peru
