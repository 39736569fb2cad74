// peru/i_array.h: the indexed collection of objects handed between modules.
// Arrays of constant elements are in i_const_array.h.
#pragma once

#include <cstdint>

#include "peru/i_bucket.h"

namespace peru {

/// An `IBucket` with indexes. An index of -1 means the end wherever an index
/// says where to insert. Indexes given to `get`, `set`, `removeAt` and
/// `moveTo` must lie within the count. Implemented by `CArray` (made with
/// `newArray` or `CArray::create`); used by one thread at a time.
class PERU_EXPORT IArray : public virtual IBucket {
public:
    /// The comparison of `sort`: negative, zero or positive as `*first`
    /// sorts before, with or after `*second`.
    using CompareFunction = int (*)(const P<IBase>* first, const P<IBase>* second, void* user);

    /// Appends every element of `other`.
    virtual void addArray(IArray* other) = 0;
    virtual void insert(int32_t index, IBase* element) = 0;
    virtual void insertAll(int32_t index, IEnum* elements) = 0;
    virtual void insertArray(int32_t index, IArray* other) = 0;
    /// Inserts before the first element that is `existing`, or at the end
    /// when there is none; so do the two forms after it.
    virtual void insertBefore(IBase* existing, IBase* element) = 0;
    virtual void insertAllBefore(IBase* existing, IEnum* elements) = 0;
    virtual void insertArrayBefore(IBase* existing, IArray* other) = 0;
    virtual void removeAt(int32_t index) = 0;
    /// Removes one occurrence of each element of `other`, from its last
    /// element to its first.
    virtual void removeArray(IArray* other) = 0;
    /// Moves the first element that is `element` to `index`, or inserts it
    /// there when it is absent.
    virtual void moveOrInsert(int32_t index, IBase* element) = 0;
    /// Moves the element at `from` so that it stands at `index`.
    virtual void moveTo(int32_t index, int32_t from) = 0;
    /// The first index of `element`; -1 when absent.
    virtual int32_t indexOf(IBase* element) = 0;
    virtual int32_t indexOf(IBase* element, int32_t start) = 0;
    /// Sets the count; new slots are null.
    virtual void resize(int32_t count) = 0;
    int32_t getCount() override = 0;
    /// The element without a reference added: the array keeps its own.
    virtual IBase* get(int32_t index) = 0;
    /// Replaces the element (the array references the new one and releases
    /// the old one).
    virtual void set(int32_t index, IBase* element) = 0;
    /// Enumerators from the last element to the first.
    virtual P<IEnum> createReverseEnum() = 0;
    virtual P<IConstEnum> createReverseConstEnum() = 0;
    virtual const IBase* get(int32_t index) const = 0;
    /// An in-place heap sort with the caller's comparison; elements that
    /// compare equal may change their order.
    virtual void sort(CompareFunction compare, void* user) = 0;
    /// A heap sort by `IComparable::compareTo`, with null elements first when
    /// ascending and last when descending. Raises `CCastError` for a non-null
    /// element without an `IComparable` part.
    virtual void sort(bool ascending) = 0;
};

}  // namespace peru
