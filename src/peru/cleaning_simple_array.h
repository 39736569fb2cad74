// peru/cleaning_simple_array.h: a simple array with the operations that
// shrink it. Every slot they free is reset to the default value at once, so
// no reference survives above the count.
#pragma once

#include <cstdint>

#include "peru/simple_array.h"

namespace peru {

/// Base of every `TCleaningSimpleArray<T>`.
class PERU_EXPORT CCleaningSimpleArrayTemplateBase : public CObject {
public:
    ~CCleaningSimpleArrayTemplateBase() override;
};

/// Wraps one `TSimpleArray<T>` (reachable with `getArray`; the common
/// operations are forwarded) and adds removal, resizing and compaction. Made
/// with `newObject` and shared through `P<T>`; one owner at a time, no
/// locking. Bad indexes raise `CInvalidArgError`.
template <class T>
class PERU_EXPORT TCleaningSimpleArray : public CCleaningSimpleArrayTemplateBase {
public:
    /// A step of 0 or less means 10.
    explicit TCleaningSimpleArray(int32_t growthStep = 10) : m_array(growthStep) {}
    TCleaningSimpleArray(const TCleaningSimpleArray&) = delete;
    TCleaningSimpleArray& operator=(const TCleaningSimpleArray&) = delete;

    TSimpleArray<T>& getArray() { return m_array; }
    const TSimpleArray<T>& getArray() const { return m_array; }

    int32_t getCount() const { return m_array.getCount(); }
    int32_t getCapacity() const { return m_array.getCapacity(); }
    const T& get(int32_t index) const { return m_array.get(index); }
    void set(int32_t index, const T& value) { m_array.set(index, value); }
    void setCapacity(int32_t capacity) { m_array.setCapacity(capacity); }
    void add(const T& value) { m_array.add(value); }
    void insert(int32_t index, const T& value) { m_array.insert(index, value); }
    void insertBefore(const T& existing, const T& value) { m_array.insertBefore(existing, value); }
    void moveTo(int32_t index, int32_t from) { m_array.moveTo(index, from); }
    void moveOrInsert(int32_t index, const T& value) { m_array.moveOrInsert(index, value); }
    int32_t indexOf(const T& value, int32_t start = 0) const {
        return m_array.indexOf(value, start);
    }
    bool contains(const T& value) const { return m_array.contains(value); }

    /// Removes the first element equal to `value`; false when there is none.
    bool remove(const T& value) {
        int32_t index = m_array.indexOf(value);
        if (index < 0)
            return false;
        int32_t count = m_array.m_count;
        m_array.moveItems(index, index + 1, count - index - 1);
        m_array.m_count = count - 1;
        cleanTail(1);
        return true;
    }

    void removeAt(int32_t index) {
        int32_t count = m_array.m_count;
        m_array.checkIndex("removeAt", index, count - 1);
        m_array.moveItems(index, index + 1, count - index - 1);
        m_array.m_count = count - 1;
        m_array.resetSlot(count - 1);
    }

    /// Sets the count to `count`, growing the capacity when needed; slots
    /// beyond a smaller count are reset, slots gained hold default values.
    void resize(int32_t count) {
        if (count < 0)
            m_array.raiseBadIndex("resize", count);
        int32_t oldCount = m_array.m_count;
        if (count > m_array.m_capacity)
            m_array.setCapacity(m_array.grownCapacity(count));
        m_array.m_count = count;
        for (int32_t i = count; i < oldCount; ++i)
            m_array.resetSlot(i);
    }

    void clear() {
        int32_t oldCount = m_array.m_count;
        m_array.m_count = 0;
        for (int32_t i = 0; i < oldCount; ++i)
            m_array.resetSlot(i);
    }

    /// Resets up to `k` spare slots from the count on.
    void cleanTail(int32_t k) {
        int32_t spare = m_array.m_capacity - m_array.m_count;
        int32_t n = k < spare ? k : spare;
        for (int32_t i = 0; i < n; ++i)
            m_array.resetSlot(m_array.m_count + i);
    }

    /// Shrinks the capacity to the count.
    void compact() {
        if (m_array.m_count < m_array.m_capacity)
            m_array.setCapacity(m_array.m_count);
    }

private:
    TSimpleArray<T> m_array;
};

}  // namespace peru
