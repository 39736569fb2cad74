// peru/i_const_array.h: the indexed collection of constant objects.
#pragma once

#include <cstdint>

#include "peru/i_array.h"
#include "peru/i_const_bucket.h"

namespace peru {

/// An `IConstBucket` with indexes; each operation is that of `IArray` with
/// constant elements. It takes the elements of both kinds of array, and has
/// no `addArray` and no reverse enumerators. Implemented by `CConstArray`;
/// used by one thread at a time.
class PERU_EXPORT IConstArray : public virtual IConstBucket {
public:
    using CompareFunction = int (*)(const PC<IBase>* first, const PC<IBase>* second, void* user);

    virtual void insert(int32_t index, const IBase* element) = 0;
    virtual void insertAll(int32_t index, IConstEnum* elements) = 0;
    virtual void insertArray(int32_t index, IArray* other) = 0;
    virtual void insertArray(int32_t index, IConstArray* other) = 0;
    virtual void insertBefore(const IBase* existing, const IBase* element) = 0;
    virtual void insertAllBefore(const IBase* existing, IConstEnum* elements) = 0;
    virtual void insertArrayBefore(const IBase* existing, IArray* other) = 0;
    virtual void insertArrayBefore(const IBase* existing, IConstArray* other) = 0;
    virtual void removeAt(int32_t index) = 0;
    virtual void moveOrInsert(int32_t index, const IBase* element) = 0;
    virtual void moveTo(int32_t index, int32_t from) = 0;
    virtual int32_t indexOf(const IBase* element) = 0;
    virtual int32_t indexOf(const IBase* element, int32_t start) = 0;
    virtual void resize(int32_t count) = 0;
    int32_t getCount() override = 0;
    virtual const IBase* get(int32_t index) = 0;
    virtual void set(int32_t index, const IBase* element) = 0;
    virtual const IBase* get(int32_t index) const = 0;
    virtual void sort(CompareFunction compare, void* user) = 0;
    virtual void sort(bool ascending) = 0;
};

}  // namespace peru
