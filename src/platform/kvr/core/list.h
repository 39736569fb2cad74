// kvr/core/list.h: a FIFO of values with an optional maximum entry count. Connector queues
// are lists; their counters feed the status table and the stall guard.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/kvr/core/value.h"

namespace kvr {

/// Bounded FIFO. Made by kvr_newList or by a connector; confined to the
/// thread that drives its context.
class List : public Value {
public:
    explicit List(Context *c) : Value(Kind::List, c) {}
    Ref<Value> clone() override;

    /// False when at the maximum.
    bool add(Ref<Value> value);
    /// Null when empty.
    Ref<Value> removeFirst();
    int count() const { return static_cast<int>(m_entries.size()); }
    Value *entry(int index) const;
    void setMaxCount(int max) { m_max = max; }
    int maxCount() const { return m_max; }
    bool isFull() const { return m_max > 0 && count() >= m_max; }
    uint64_t added() const { return m_added; }
    uint64_t removed() const { return m_removed; }

private:
    std::deque<Ref<Value>> m_entries;
    int m_max = 0;
    uint64_t m_added = 0;
    uint64_t m_removed = 0;
};

}  // namespace kvr
