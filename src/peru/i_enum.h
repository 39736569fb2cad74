// peru/i_enum.h: the enumerator that hands out elements which may be changed.
#pragma once

#include "peru/i_const_enum.h"

namespace peru {

/// An `IConstEnum` whose elements may also be taken as non-constant objects.
/// Made by collections of non-constant elements (`createEnum`,
/// `createReverseEnum`); confined to one thread at a time.
class PERU_EXPORT IEnum : public virtual IConstEnum {
public:
    using IConstEnum::next;
    /// Stores the next element (with a reference; it may be null) and moves
    /// on. Raises `CEndOfEnumError` when no element is left.
    virtual void next(P<IBase>& element) = 0;
};

}  // namespace peru
