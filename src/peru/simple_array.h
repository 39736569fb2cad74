// peru/simple_array.h: the growable array of the base library, for owned lists
// of strong pointers, frail references, raw pointers and small records. It
// grows by a fixed step. The operations that shrink it and reset the freed
// slots are in cleaning_simple_array.h.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/p_frail.h"

namespace peru {

/// Base of every `TSimpleArray<T>`; holds the parts that do not depend on the
/// element type.
class PERU_EXPORT CSimpleArrayTemplateBase : public CObject {
public:
    ~CSimpleArrayTemplateBase() override;

protected:
    /// The growth step used for a step of 0 or less.
    static constexpr int32_t kDefaultGrowthStep = 10;

    /// Raises `CInvalidArgError` naming the method and the bad index or size.
    [[noreturn]] void raiseBadIndex(const char* method, int64_t index) const;
};

namespace detail {

/// Elements are found by value; references by the object they point to.
template <class T>
bool sameElement(const T& a, const T& b) {
    return a == b;
}
template <class T>
bool sameElement(const P<T>& a, const P<T>& b) {
    return a.get() == b.get();
}
template <class T>
bool sameElement(const PFrail<T>& a, const PFrail<T>& b) {
    return a.get() == b.get();
}

}  // namespace detail

/// A growable array of `T` (default-constructible and copy-assignable). The
/// first `getCount` slots are in use; the spare slots above hold default
/// values. Indexes are signed 32-bit; -1 as an insertion index means the end.
/// Made with `newObject` and shared through `P<T>`, or held by value; one
/// owner at a time, no locking. An index outside the array raises
/// `CInvalidArgError`.
template <class T>
class PERU_EXPORT TSimpleArray : public CSimpleArrayTemplateBase {
public:
    /// A step of 0 or less means 10.
    explicit TSimpleArray(int32_t growthStep = kDefaultGrowthStep)
        : m_growthStep(growthStep > 0 ? growthStep : kDefaultGrowthStep) {}
    TSimpleArray(const TSimpleArray&) = delete;
    TSimpleArray& operator=(const TSimpleArray&) = delete;
    ~TSimpleArray() override {
        m_count = 0;
        setCapacity(0);
    }

    int32_t getCount() const { return m_count; }
    int32_t getCapacity() const { return m_capacity; }
    int32_t getGrowthStep() const { return m_growthStep; }

    const T& get(int32_t index) const {
        checkIndex("get", index, m_count - 1);
        return m_items[index];
    }
    void set(int32_t index, const T& value) {
        checkIndex("set", index, m_count - 1);
        m_items[index] = value;
    }

    /// Reallocates to exactly `capacity` elements; elements from `capacity` on
    /// are dropped (references released) and the count follows.
    void setCapacity(int32_t capacity) {
        if (capacity == m_capacity)
            return;
        if (capacity < 0)
            raiseBadIndex("setCapacity", capacity);
        int32_t keep = m_count < capacity ? m_count : capacity;
        T* items = nullptr;
        if (capacity > 0) {
            items = new T[capacity];
            for (int32_t i = 0; i < keep; ++i)
                items[i] = m_items[i];
        }
        delete[] m_items;
        m_items = items;
        m_capacity = capacity;
        m_count = keep;
    }

    /// `value` may be an element of this array.
    void add(const T& value) {
        if (m_count < m_capacity) {
            m_items[m_count] = value;
        } else {
            T copy(value);  // growing frees the old elements
            growFor(1);
            m_items[m_count] = copy;
        }
        ++m_count;
    }

    /// Stores `value` at `index` (-1: the end), moving the later elements up.
    /// `value` may be an element of this array.
    void insert(int32_t index, const T& value) {
        if (index == -1)
            index = m_count;
        T copy(value);  // making room moves or frees the elements
        makeRoom(index, 1);
        m_items[index] = copy;
    }

    /// Moves the elements from `index` on up by `n` and raises the count by
    /// `n`; the `n` slots at `index` keep copies of what they held until the
    /// caller stores into them.
    void makeRoom(int32_t index, int32_t n) {
        checkIndex("makeRoom", index, m_count);
        if (n < 0)
            raiseBadIndex("makeRoom", n);
        growFor(n);
        for (int32_t i = m_count - 1; i >= index; --i)
            m_items[i + n] = m_items[i];
        m_count += n;
    }

    /// Inserts `value` before the first element equal to `existing`, or at
    /// the end when there is none.
    void insertBefore(const T& existing, const T& value) {
        int32_t index = indexOf(existing);
        if (index < 0)
            index = m_count;
        insert(index, value);
    }

    /// Copies `n` elements from `from` to `to` (overlapping ranges allowed),
    /// growing the capacity so that the target fits. The count stays.
    void moveItems(int32_t to, int32_t from, int32_t n) {
        if (n <= 0)
            return;
        if (to < 0)
            raiseBadIndex("moveItems", to);
        if (from < 0 || static_cast<int64_t>(from) + n > m_capacity)
            raiseBadIndex("moveItems", from);
        int64_t end = static_cast<int64_t>(to) + n;
        if (end > m_capacity)
            setCapacity(grownCapacity(end));
        if (to < from) {
            for (int32_t j = 0; j < n; ++j)
                m_items[to + j] = m_items[from + j];
        } else {
            for (int32_t j = n - 1; j >= 0; --j)
                m_items[to + j] = m_items[from + j];
        }
    }

    /// Moves the element at `from` so that it stands at `index`, shifting the
    /// elements between. The freed slot is reset, so no copy stays above the
    /// count.
    void moveTo(int32_t index, int32_t from) {
        checkIndex("moveTo", from, m_count - 1);
        makeRoom(index, 1);
        if (from >= index)
            ++from;
        m_items[index] = m_items[from];
        moveItems(from, from + 1, m_count - from - 1);
        --m_count;
        m_items[m_count] = T();
    }

    /// Moves an element equal to `value` to `index`, or inserts `value` there
    /// when none is present. -1 means the end.
    void moveOrInsert(int32_t index, const T& value) {
        int32_t found = indexOf(value);
        if (index == -1)
            index = m_count;
        if (found >= 0)
            moveTo(index, found);
        else
            insert(index, value);
    }

    /// The first index from `start` whose element equals `value`; -1 when none
    /// does, also when `start` is not below the count.
    int32_t indexOf(const T& value, int32_t start = 0) const {
        if (start < 0)
            raiseBadIndex("indexOf", start);
        for (int32_t i = start; i < m_count; ++i) {
            if (detail::sameElement(m_items[i], value))
                return i;
        }
        return -1;
    }

    bool contains(const T& value) const { return indexOf(value) >= 0; }

private:
    template <class>
    friend class TCleaningSimpleArray;

    void resetSlot(int32_t index) { m_items[index] = T(); }

    /// Grows the capacity so that `n` more elements fit.
    void growFor(int32_t n) {
        int64_t needed = static_cast<int64_t>(m_count) + n;
        if (needed > m_capacity)
            setCapacity(grownCapacity(needed));
    }

    /// The larger of capacity + step and `needed`.
    int32_t grownCapacity(int64_t needed) const {
        int64_t stepped = static_cast<int64_t>(m_capacity) + m_growthStep;
        int64_t capacity = stepped > needed ? stepped : needed;
        if (capacity > INT32_MAX)
            raiseBadIndex("setCapacity", capacity);
        return static_cast<int32_t>(capacity);
    }

    void checkIndex(const char* method, int32_t index, int32_t last) const {
        if (index < 0 || index > last)
            raiseBadIndex(method, index);
    }

    T* m_items = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
    int32_t m_growthStep;
};

}  // namespace peru
