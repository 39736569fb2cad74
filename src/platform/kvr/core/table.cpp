// kvr/core/table.cpp: named entries and their typed readers.
#include "platform/kvr/core/table.h"

#include <cmath>

#include "platform/kvr/core/list.h"

namespace kvr {

// Nested tables are copied recursively through their own clone, while scalars return themselves
// shared. Names are already unique here, so entries are appended without the search that set does.
Ref<Value> Table::clone() {
    auto copy = make<Table>(context());
    for (auto &[name, value] : m_entries)
        copy->m_entries.emplace_back(name, value->clone());
    return copy;
}

// A linear search keeps each name unique, and a replaced entry keeps its position. The value must
// not be null, because clone and the XML writer dereference entries unchecked.
void Table::set(const std::string &name, Ref<Value> value) {
    for (auto &entry : m_entries) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(name, std::move(value));
}

bool Table::remove(std::string_view name) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == name) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

// The pointer stays good only while something holds the value; replacing or removing the entry
// drops the table's reference.
Value *Table::find(std::string_view name) const {
    for (auto &entry : m_entries)
        if (entry.first == name)
            return entry.second.get();
    return nullptr;
}

bool Table::getInt(std::string_view name, int64_t &out) const {
    Value *v = find(name);
    if (!v)
        return false;
    switch (v->kind()) {
    case Kind::Int: out = static_cast<IntValue *>(v)->value; return true;
    case Kind::Double: {
        double d = static_cast<DoubleValue *>(v)->value;
        // Casting NaN, infinity or a value outside int64_t is undefined, so these count as not
        // convertible and out stays untouched. The limit sits just below 2^63, about 9.223e18.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    case Kind::Fract: {
        auto *f = static_cast<FractValue *>(v);
        // Floor, unlike the cast above, rounds negatives down: -7/2 gives -4, while the double
        // -3.5 gives -3.
        out = static_cast<int64_t>(std::floor(static_cast<double>(f->num) / static_cast<double>(f->den)));
        return true;
    }
    default: return false;
    }
}

bool Table::getDouble(std::string_view name, double &out) const {
    Value *v = find(name);
    if (!v)
        return false;
    switch (v->kind()) {
    case Kind::Int: out = static_cast<double>(static_cast<IntValue *>(v)->value); return true;
    case Kind::Double: out = static_cast<DoubleValue *>(v)->value; return true;
    case Kind::Fract: {
        auto *f = static_cast<FractValue *>(v);
        out = static_cast<double>(f->num) / static_cast<double>(f->den);
        return true;
    }
    default: return false;
    }
}

}  // namespace kvr
