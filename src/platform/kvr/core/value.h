// kvr/core/value.h: scalar values of tables and lists (integer, double, text, fraction,
// data block). Tables and lists are values too (table.h, list.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/kvr/core/object.h"

namespace kvr {

/// Base of everything a table entry or list entry can hold. Scalars are
/// immutable once made, so clones may share them.
class Value : public Object {
public:
    using Object::Object;
    /// A copy for kvr_valueClone: containers copy, scalars share themselves.
    virtual Ref<Value> clone();
};

class IntValue : public Value {
public:
    IntValue(Context *c, int64_t v) : Value(Kind::Int, c), value(v) {}
    const int64_t value;
};

class DoubleValue : public Value {
public:
    DoubleValue(Context *c, double v) : Value(Kind::Double, c), value(v) {}
    const double value;
};

class StringValue : public Value {
public:
    StringValue(Context *c, std::string v) : Value(Kind::String, c), value(std::move(v)) {}
    const std::string value;
};

/// num/den with den > 0.
class FractValue : public Value {
public:
    FractValue(Context *c, int64_t n, int64_t d) : Value(Kind::Fract, c), num(n), den(d) {}
    const int64_t num;
    const int64_t den;
};

/// A block of bytes with the function that frees it; shared by clones.
class DataBlock {
public:
    using FreeFn = void (*)(void *opaque, void *data);
    DataBlock(void *data, size_t size, FreeFn freeFn, void *opaque)
        : m_data(data), m_size(size), m_free(freeFn), m_opaque(opaque) {}
    /// A zeroed, 64-byte aligned block owned by this object.
    static std::shared_ptr<DataBlock> allocate(size_t size);
    /// The same with its bytes left as they were (a picture block taken back holds the
    /// picture before): for a caller that writes every byte it or a reader uses.
    static std::shared_ptr<DataBlock> allocateForOverwrite(size_t size);
    DataBlock(const DataBlock &) = delete;
    DataBlock &operator=(const DataBlock &) = delete;
    ~DataBlock();
    void *data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    void *m_data;
    size_t m_size;
    FreeFn m_free;
    void *m_opaque;
};

class DataValue : public Value {
public:
    DataValue(Context *c, std::shared_ptr<DataBlock> b) : Value(Kind::Data, c), block(std::move(b)) {}
    const std::shared_ptr<DataBlock> block;
};

}  // namespace kvr
