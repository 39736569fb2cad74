// peru/cached_memory_block.cpp: pooled memory blocks.
#include "peru/cached_memory_block.h"

#include <cstring>

#include "peru/memory_manager.h"
#include "peru/object_error.h"

namespace peru {

CCachedMemoryBlock::CCachedMemoryBlock(CMemoryManager* manager, int32_t size, int32_t sizeClass)
    : m_sizeClass(sizeClass), m_owner(manager) {
    m_capacity = int32_t{2} << sizeClass;
    m_data = new uint8_t[static_cast<size_t>(m_capacity)];
    m_size = size;
}

CCachedMemoryBlock::~CCachedMemoryBlock() {
    delete[] m_data;
}

void CCachedMemoryBlock::addRef() {
    m_uses.fetch_add(1, std::memory_order_relaxed);
}

void CCachedMemoryBlock::release() {
    if (m_uses.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    P<CMemoryManager> owner = std::move(m_owner);
    if (owner)
        owner->takeBack(this);
    else
        delete this;
}

void CCachedMemoryBlock::setBuffer(uint8_t* data, int32_t capacity, int32_t sizeClass) {
    m_data = data;
    m_capacity = capacity;
    m_sizeClass = sizeClass;
}

void CCachedMemoryBlock::setCapacity(int32_t capacity) {
    if (m_capacity < capacity) {
        if (m_owner && m_owner->isPooledSize(capacity)) {
            P<IMemoryBlock> larger = m_owner->allocate(capacity);
            auto* pooled = dynamic_cast<CCachedMemoryBlock*>(larger.get());
            uint8_t* data = pooled->m_data;
            int32_t dataCapacity = pooled->m_capacity;
            int32_t dataClass = pooled->m_sizeClass;
            if (m_size > 0)
                std::memcpy(data, m_data, static_cast<size_t>(m_size));
            pooled->setBuffer(m_data, m_capacity, m_sizeClass);
            pooled->m_size = m_size;
            setBuffer(data, dataCapacity, dataClass);
            // `larger` returns to the pool with the old buffer.
        } else {
            // Beyond the pool's classes: a buffer of its own, and the block
            // no longer returns to the pool.
            auto* data = new uint8_t[static_cast<size_t>(capacity)];
            if (m_size > 0)
                std::memcpy(data, m_data, static_cast<size_t>(m_size));
            delete[] m_data;
            setBuffer(data, capacity, -1);
            m_owner = nullptr;
        }
    }
    if (capacity < m_size)
        m_size = capacity < 0 ? 0 : capacity;
}

void CCachedMemoryBlock::assign(const void* data, int32_t size) {
    checkSize(size, "assign");
    setCapacity(size);
    if (size > 0)
        std::memmove(m_data, data, static_cast<size_t>(size));
    m_size = size;
}

uint8_t* CCachedMemoryBlock::makeOwn() {
    return m_data;
}

}  // namespace peru
