// peru/memory_block_base.cpp: the operations shared by all memory blocks.
#include "peru/memory_block_base.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "peru/file_error.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru {

// Implements the block operations on three shared fields: data pointer, capacity and size. Growth
// goes from setSize through reserve to the subclass's setCapacity, which may move the bytes, so
// m_data has to be read again after any of them. Operations that change existing bytes call
// makeOwn first, so that referred memory is not altered. Sizes are checked before anything is
// changed.
CMemoryBlockBase::~CMemoryBlockBase() = default;

void CMemoryBlockBase::checkSize(int32_t size, const char* method) const {
    if (size < 0)
        // The class, not the block: a block held by value inside another object
        // may be gone before the error is.
        throw CInvalidArgError("negative size", method, nullptr, &typeid(*this));
}

int32_t CMemoryBlockBase::findOwnBytes(const void* bytes) const {
    auto address = reinterpret_cast<std::uintptr_t>(bytes);
    auto start = reinterpret_cast<std::uintptr_t>(m_data);
    // The end is exclusive: an address just past the last used byte counts as foreign, and so does
    // unused capacity.
    if (!m_data || address < start || address >= start + static_cast<std::uintptr_t>(m_size))
        return -1;
    return static_cast<int32_t>(address - start);
}

void CMemoryBlockBase::checkAppend(int32_t size) const {
    checkSize(size, "append");
    // Subtracting from the maximum avoids overflowing the sum. A block of 2147483000 bytes accepts
    // 647 more, and 648 raises.
    if (size > std::numeric_limits<int32_t>::max() - m_size)
        throw CInvalidArgError("the block would exceed 2 GiB", "append", nullptr, &typeid(*this));
}

void CMemoryBlockBase::reserve(int32_t capacity) {
    if (m_capacity < capacity)
        setCapacity(capacity);
}

// Shrinking only lowers the size and keeps the capacity. Growing leaves the added bytes unset.
void CMemoryBlockBase::setSize(int32_t size) {
    checkSize(size, "setSize");
    reserve(size);
    m_size = size;
}

void CMemoryBlockBase::fill(uint8_t value) {
    makeOwn();
    if (m_size > 0)
        std::memset(m_data, value, static_cast<size_t>(m_size));
}

int32_t CMemoryBlockBase::compare(const IMemoryBlock& other) const {
    int32_t otherSize = other.getSize();
    // Size decides before content, so this is not dictionary order: a 2-byte block sorts before
    // any 3-byte one. Both sizes are non-negative, so the difference cannot overflow.
    if (m_size != otherSize)
        return m_size - otherSize;
    if (m_size == 0)
        return 0;
    int result = std::memcmp(m_data, other.getData(), static_cast<size_t>(m_size));
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool CMemoryBlockBase::startsWith(const IMemoryBlock& other) const {
    int32_t otherSize = other.getSize();
    if (otherSize > m_size)
        return false;
    return otherSize == 0 ||
           std::memcmp(m_data, other.getData(), static_cast<size_t>(otherSize)) == 0;
}

void CMemoryBlockBase::remove(int32_t position, int32_t count) {
    // Written as a subtraction so that position + count cannot overflow. A position past the end
    // makes the right side negative, which even a count of 0 exceeds.
    if (position < 0 || count < 0 || count > m_size - position)
        throw CInvalidArgError("range outside the block", "remove", this);
    makeOwn();
    // With 10 bytes, position 3 and count 4, the tail is 3: bytes 7 to 9 move to 3 to 5 and the
    // size becomes 6. The ranges can overlap, hence memmove.
    int32_t tail = m_size - position - count;
    if (tail > 0)
        std::memmove(m_data + position, m_data + position + count, static_cast<size_t>(tail));
    setSize(m_size - count);
}

void CMemoryBlockBase::append(const void* data, int32_t size) {
    checkAppend(size);
    // The offset must be taken before setSize, which may free the old allocation. Afterwards the
    // source is found again from the new m_data.
    int32_t ownOffset = findOwnBytes(data);
    int32_t oldSize = m_size;
    setSize(oldSize + size);
    const uint8_t* source = ownOffset >= 0 ? m_data + ownOffset : static_cast<const uint8_t*>(data);
    if (size > 0)
        std::memmove(m_data + oldSize, source, static_cast<size_t>(size));
}

// Stores the size as a 32-bit integer followed by the bytes, the layout that read expects.
void CMemoryBlockBase::write(IDataOutStream* out) {
    out->writeInt32(m_size);
    if (m_size > 0)
        out->write(m_data, m_size);
}

bool CMemoryBlockBase::read(IDataInStream* in) {
    int32_t size = in->readInt32();
    if (size < 0)
        throw CFileCorruptedError();
    // Referred bytes may be another object's constant data.
    makeOwn();
    int64_t length = in->getLength();
    int64_t position = in->getPosition();
    // When the stream knows its length, a size larger than what is left is rejected before any
    // memory is reserved for it.
    if (length >= 0 && position >= 0 && position <= length) {
        if (size > length - position)
            throw CFileCorruptedError();
        setSize(size);
        if (size > 0)
            in->readFully(m_data, size);
        return true;
    }
    // The stream cannot tell what is left (a pipe): grow with the data that
    // really comes, so a corrupt size cannot reserve memory up front.
    constexpr int32_t kPiece = 1 << 20;
    setSize(0);
    while (m_size < size) {
        // A size of 2.5 MiB arrives as pieces of 1, 1 and 0.5 MiB. If the stream ends early,
        // readFully is left to report it, and the block already has the size of the piece being
        // read.
        int32_t piece = std::min(kPiece, size - m_size);
        int32_t offset = m_size;
        setSize(offset + piece);
        in->readFully(m_data + offset, piece);
    }
    return true;
}

}  // namespace peru
