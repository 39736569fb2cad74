// peru/const_array.h: `CConstArray`, the array object of constant elements,
// with its forward enumerator.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/cleaning_simple_array.h"
#include "peru/i_const_array.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// A reference-counted list of strong references to constant objects (null
/// elements allowed), seen through `IConstArray` and `IConstBucket`; each
/// operation is that of `CArray`. Made with `CConstArray::create`. The
/// elements live in a cleaning simple array (growth step 10) shared with the
/// enumerators. Used by one thread at a time. Indexes outside the array raise
/// `CInvalidArgError`; `sort(ascending)` raises `CCastError` for an element
/// that has no order.
class PERU_EXPORT CConstArray : public CObject, public virtual IConstArray {
public:
    using CStorage = TCleaningSimpleArray<PC<IBase>>;

    /// Walks a storage forwards.
    class PERU_EXPORT CConstEnum : public CObject, public virtual IConstEnum {
    public:
        explicit CConstEnum(const P<CStorage>& items);
        ~CConstEnum() override;

        bool hasNext() override;
        int32_t getCount() override;
        void next(PC<IBase>& element) override;
        void reset() override;

    private:
        P<CStorage> m_items;
        int32_t m_position = 0;
    };

    CConstArray();
    ~CConstArray() override;

    /// A new empty array.
    static P<CConstArray> create();

    // IConstBucket
    void add(const IBase* element) override;
    void addAll(IConstEnum* elements) override;
    bool remove(const IBase* element) override;
    void removeAll(IConstEnum* elements) override;
    void clear() override;
    int32_t getCount() override;
    bool contains(const IBase* element) override;
    P<IConstEnum> createConstEnum() override;
    bool isEmpty() override;
    void clearAll() override;
    void compact() override;

    // IConstArray
    void insert(int32_t index, const IBase* element) override;
    void insertAll(int32_t index, IConstEnum* elements) override;
    void insertArray(int32_t index, IArray* other) override;
    void insertArray(int32_t index, IConstArray* other) override;
    void insertBefore(const IBase* existing, const IBase* element) override;
    void insertAllBefore(const IBase* existing, IConstEnum* elements) override;
    void insertArrayBefore(const IBase* existing, IArray* other) override;
    void insertArrayBefore(const IBase* existing, IConstArray* other) override;
    void removeAt(int32_t index) override;
    void moveOrInsert(int32_t index, const IBase* element) override;
    void moveTo(int32_t index, int32_t from) override;
    int32_t indexOf(const IBase* element) override;
    int32_t indexOf(const IBase* element, int32_t start) override;
    void resize(int32_t count) override;
    const IBase* get(int32_t index) override;
    void set(int32_t index, const IBase* element) override;
    const IBase* get(int32_t index) const override;
    void sort(CompareFunction compare, void* user) override;
    void sort(bool ascending) override;

private:
    /// Inserts `elements` at `index` (-1: the end) as one block.
    void insertBlock(int32_t index, const std::vector<PC<IBase>>& elements);

    P<CStorage> m_items;
};

}  // namespace peru
