// peru/memory_block.cpp: allocation and ownership changes of the everyday
// memory block.
#include "peru/memory_block.h"

#include <cstring>
#include <typeinfo>

#include "peru/object_error.h"
#include "peru/string.h"

namespace peru {

CMemoryBlock::CMemoryBlock(int32_t size, const void* data) {
    if (size <= 0)
        return;
    m_data = new uint8_t[static_cast<size_t>(size)];
    if (data)
        std::memcpy(m_data, data, static_cast<size_t>(size));
    m_capacity = size;
    m_size = size;
}

CMemoryBlock::CMemoryBlock(int32_t size, const void* data, IBase* owner, EReferredBytes access)
    : m_owner(owner), m_owns(false), m_writable(access == EReferredBytes::Writable) {
    // Not `this`: an error must not keep a reference to an object that was
    // never built.
    if (size < 0)
        throw CInvalidArgError("negative size", "CMemoryBlock", nullptr, &typeid(CMemoryBlock));
    // The block only reads the bytes unless they were declared writable.
    m_data = static_cast<uint8_t*>(const_cast<void*>(data));
    m_capacity = size;
    m_size = size;
}

CMemoryBlock::~CMemoryBlock() {
    if (m_owns)
        delete[] m_data;
}

void CMemoryBlock::setCapacity(int32_t capacity) {
    if (capacity < 0)
        capacity = 0;
    uint8_t* bytes = capacity > 0 ? new uint8_t[static_cast<size_t>(capacity)] : nullptr;
    int32_t kept = m_size < capacity ? m_size : capacity;
    if (kept > 0)
        std::memcpy(bytes, m_data, static_cast<size_t>(kept));
    if (m_owns)
        delete[] m_data;
    m_data = bytes;
    m_capacity = capacity;
    m_size = kept;
    m_owns = true;
    m_writable = true;
    // Last, because dropping the owner may destroy it.
    m_owner = nullptr;
}

void CMemoryBlock::ensureWritable() {
    if (!m_owns && !m_writable)
        makeOwn();
}

void CMemoryBlock::assign(const void* data, int32_t size) {
    checkSize(size, "assign");
    int32_t ownOffset = findOwnBytes(data);
    ensureWritable();
    setSize(size);
    const uint8_t* source = ownOffset >= 0 ? m_data + ownOffset : static_cast<const uint8_t*>(data);
    if (size > 0)
        std::memmove(m_data, source, static_cast<size_t>(size));
}

void CMemoryBlock::append(const void* data, int32_t size) {
    checkAppend(size);
    int32_t ownOffset = findOwnBytes(data);
    ensureWritable();
    CMemoryBlockBase::append(ownOffset >= 0 ? m_data + ownOffset : data, size);
}

uint8_t* CMemoryBlock::makeOwn() {
    if (!m_owns)
        setCapacity(m_capacity);
    return m_data;
}

P<CMemoryBlock> makeMemoryBlock(int32_t size) {
    return newObject<CMemoryBlock>(size);
}

}  // namespace peru
