// peru/i_const_enum.h: the enumerator of constant elements that every
// collection of the base library offers. The form that hands out elements
// that may be changed is in i_enum.h.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

/// Walks the elements of a collection once, from its start. Made by the
/// collection (`createConstEnum`, `createNameEnum`, ...) and held with `P<T>`;
/// confined to one thread at a time, like the collection it walks.
class PERU_EXPORT IConstEnum : public virtual IBase {
public:
    virtual bool hasNext() = 0;
    /// The number of elements the source holds (not the number left), or -1
    /// when the source does not know it in advance.
    virtual int32_t getCount() = 0;
    /// Stores the next element (with a reference; it may be null) and moves
    /// on. Raises `CEndOfEnumError` when no element is left.
    virtual void next(PC<IBase>& element) = 0;
    /// Back to the start.
    virtual void reset() = 0;
};

}  // namespace peru
