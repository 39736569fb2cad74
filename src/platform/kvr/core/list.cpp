// kvr/core/list.cpp: bounded FIFO.
#include "platform/kvr/core/list.h"

namespace kvr {

// Keeps values in arrival order and counts every successful add and removal. A clone copies the
// entries one by one and takes over the limit, but its counters start at zero.
Ref<Value> List::clone() {
    auto copy = make<List>(context());
    for (auto &v : m_entries)
        copy->m_entries.push_back(v->clone());
    copy->m_max = m_max;
    return copy;
}

bool List::add(Ref<Value> value) {
    // A refused add leaves the counter alone, so it does not pass for progress.
    if (isFull())
        return false;
    m_entries.push_back(std::move(value));
    ++m_added;
    return true;
}

Ref<Value> List::removeFirst() {
    if (m_entries.empty())
        return {};
    Ref<Value> v = std::move(m_entries.front());
    m_entries.pop_front();
    ++m_removed;
    return v;
}

Value *List::entry(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_entries[static_cast<size_t>(index)].get();
}

}  // namespace kvr
