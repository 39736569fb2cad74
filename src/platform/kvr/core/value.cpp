// kvr/core/value.cpp: scalar values and data blocks.
#include "platform/kvr/core/value.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace kvr {

Ref<Value> Value::clone() { return Ref<Value>::share(this); }

namespace {
void freeAligned(void *, void *data) { std::free(data); }
}  // namespace

std::shared_ptr<DataBlock> DataBlock::allocate(size_t size) {
    size_t rounded = (size + 63) / 64 * 64;
    void *p = std::aligned_alloc(64, rounded ? rounded : 64);
    if (!p)
        throw std::bad_alloc();
    std::memset(p, 0, rounded ? rounded : 64);
    return std::make_shared<DataBlock>(p, size, &freeAligned, nullptr);
}

DataBlock::~DataBlock() {
    if (m_free)
        m_free(m_opaque, m_data);
}

}  // namespace kvr
