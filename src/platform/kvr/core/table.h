// kvr/core/table.h: a table of named values, kept in the order they were first set.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kvr/core/value.h"

namespace kvr {

/// Named entries (set replaces an entry in place). Made by kvr_newTable or
/// clone; confined to the thread that drives its context.
class Table : public Value {
public:
    explicit Table(Context *c) : Value(Kind::Table, c) {}
    Ref<Value> clone() override;

    void set(const std::string &name, Ref<Value> value);
    bool remove(std::string_view name);
    // Lookups take views, so a name from a literal costs no allocation per frame.
    /// Borrowed; null when absent.
    Value *find(std::string_view name) const;
    const std::vector<std::pair<std::string, Ref<Value>>> &entries() const { return m_entries; }

    // Typed readers with the conversions of tlm_kvr.h; false when absent or not convertible.
    bool getInt(std::string_view name, int64_t &out) const;
    bool getDouble(std::string_view name, double &out) const;

private:
    std::vector<std::pair<std::string, Ref<Value>>> m_entries;
};

}  // namespace kvr
