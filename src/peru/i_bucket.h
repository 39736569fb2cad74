// peru/i_bucket.h: an unordered view of a collection of objects: adding,
// removing, counting and enumerating. The indexed operations are in
// i_array.h; the twin for constant elements is in i_const_bucket.h.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/i_enum.h"
#include "peru/p.h"

namespace peru {

/// A collection of strong references to objects (their `IBase` parts; null
/// elements are allowed). Elements are told apart by identity, never by
/// value. Implemented by `CArray`; used by one thread at a time.
class PERU_EXPORT IBucket : public virtual IBase {
public:
    virtual void add(IBase* element) = 0;
    /// Appends everything `elements` yields, in its order.
    virtual void addAll(IEnum* elements) = 0;
    /// Removes the first element that is `element`; false when there is none.
    virtual bool remove(IBase* element) = 0;
    /// Removes one occurrence of each element `elements` yields.
    virtual void removeAll(IEnum* elements) = 0;
    virtual void clear() = 0;
    virtual int32_t getCount() = 0;
    virtual bool contains(IBase* element) = 0;
    /// A forward enumerator that shares this collection: changes made while
    /// it runs are seen by it.
    virtual P<IEnum> createEnum() = 0;
    virtual P<IConstEnum> createConstEnum() = 0;
    virtual bool isEmpty() = 0;
    /// The same as `clear`.
    virtual void clearAll() = 0;
    /// Shrinks the capacity to the count.
    virtual void compact() = 0;
};

}  // namespace peru
