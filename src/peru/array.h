// peru/array.h: `CArray`, the general-purpose array object, with its forward
// and backward enumerators. The twin for constant elements is in
// const_array.h.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/cleaning_simple_array.h"
#include "peru/i_array.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// A reference-counted list of strong references to any objects (null
/// elements allowed), seen through `IArray` and `IBucket`. Made with
/// `CArray::create` or `newArray`. The elements live in a cleaning simple
/// array (growth step 10) that the enumerators share, so an enumerator sees
/// changes made while it runs and keeps the elements alive after the array
/// object dies. Used by one thread at a time. Indexes outside the array raise
/// `CInvalidArgError`; `sort(ascending)` raises `CCastError` for an element
/// that has no order.
class PERU_EXPORT CArray : public CObject, public virtual IArray {
public:
    using CStorage = TCleaningSimpleArray<P<IBase>>;

    /// Walks a storage forwards or backwards; `reset` goes back to the first
    /// element of its direction.
    class PERU_EXPORT CEnum : public CObject, public virtual IEnum {
    public:
        CEnum(const P<CStorage>& items, bool backwards);
        ~CEnum() override;

        bool hasNext() override;
        int32_t getCount() override;
        void next(P<IBase>& element) override;
        void next(PC<IBase>& element) override;
        void reset() override;

    private:
        P<CStorage> m_items;
        int32_t m_position = 0;
        bool m_backwards;
    };

    /// The same walk, handing out constant elements only.
    class PERU_EXPORT CConstEnum : public CObject, public virtual IConstEnum {
    public:
        CConstEnum(const P<CStorage>& items, bool backwards);
        ~CConstEnum() override;

        bool hasNext() override;
        int32_t getCount() override;
        void next(PC<IBase>& element) override;
        void reset() override;

    private:
        P<CStorage> m_items;
        int32_t m_position = 0;
        bool m_backwards;
    };

    CArray();
    ~CArray() override;

    /// A new empty array.
    static P<CArray> create();

    // IBucket
    void add(IBase* element) override;
    void addAll(IEnum* elements) override;
    bool remove(IBase* element) override;
    void removeAll(IEnum* elements) override;
    void clear() override;
    int32_t getCount() override;
    bool contains(IBase* element) override;
    P<IEnum> createEnum() override;
    P<IConstEnum> createConstEnum() override;
    bool isEmpty() override;
    void clearAll() override;
    void compact() override;

    // IArray
    void addArray(IArray* other) override;
    void insert(int32_t index, IBase* element) override;
    void insertAll(int32_t index, IEnum* elements) override;
    void insertArray(int32_t index, IArray* other) override;
    void insertBefore(IBase* existing, IBase* element) override;
    void insertAllBefore(IBase* existing, IEnum* elements) override;
    void insertArrayBefore(IBase* existing, IArray* other) override;
    void removeAt(int32_t index) override;
    void removeArray(IArray* other) override;
    void moveOrInsert(int32_t index, IBase* element) override;
    void moveTo(int32_t index, int32_t from) override;
    int32_t indexOf(IBase* element) override;
    int32_t indexOf(IBase* element, int32_t start) override;
    void resize(int32_t count) override;
    IBase* get(int32_t index) override;
    void set(int32_t index, IBase* element) override;
    P<IEnum> createReverseEnum() override;
    P<IConstEnum> createReverseConstEnum() override;
    const IBase* get(int32_t index) const override;
    void sort(CompareFunction compare, void* user) override;
    void sort(bool ascending) override;

private:
    /// Inserts `elements` at `index` (-1: the end) as one block.
    void insertBlock(int32_t index, const std::vector<P<IBase>>& elements);

    P<CStorage> m_items;
};

/// Sets `array` to a new empty `CArray`, releasing what it held.
PERU_EXPORT void newArray(P<IArray>& array);

}  // namespace peru
