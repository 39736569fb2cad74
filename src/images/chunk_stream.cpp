// images/chunk_stream.cpp: chunk data access and the bookkeeping of in-place growth.
#include "images/chunk_stream.h"

#include <exception>

#include "images/little_endian.h"

namespace chf {

// Maps one chunk's data onto a range of the shared root stream, given by an absolute base and a
// length. Each stream keeps its own position and moves the root there before every access, since
// other streams use the same root. Size changes go into the root first and are then reported
// through the holders, so that enclosing areas and open siblings stay right. The header is brought
// up to date only at the last release.
CChunkStream::CChunkStream(IChunkHolder* holder, IStream* root, int64_t base, int64_t length)
    : m_holder(holder), m_root(root), m_base(base), m_length(length), m_storedLength(length) {
    if (m_holder)
        m_holder->addRef();
    m_root->addRef();
}

CChunkStream::~CChunkStream() = default;

void CChunkStream::addRef() { ++m_count; }

void CChunkStream::release() {
    if (--m_count > 0)
        return;
    // Closing must not throw out of release: a failed header write leaves
    // the stored length as it was, which the next reader sees.
    try {
        if (m_length != m_storedLength && !m_removed) {
            uint8_t bytes[8];
            storeInt64(bytes, m_length);
            // The length field is the 8 bytes before the data, in a chunk header and in the file
            // header alike.
            m_root->setPosition(m_base - 8);
            m_root->write(bytes, 8);
            m_storedLength = m_length;
        }
    } catch (const std::exception&) {
        // Nothing more can be done while closing; the data itself was written.
    }
    if (m_holder) {
        // The child must unlink before it gives up its reference, because that release may delete
        // the holder.
        m_holder->childClosed(this);
        m_holder->release();
    }
    m_root->release();
    delete this;
}

void CChunkStream::read(void* buffer, int32_t count) {
    m_root->setPosition(m_base + m_position);
    m_root->read(buffer, count);
    m_position += count;
    if (m_position > m_length)
        m_position = m_length;
}

void CChunkStream::write(const void* buffer, int32_t count) {
    if (m_position + count > m_length) {
        // Writing 6 bytes at position 8 of a 10-byte chunk gives a growth of 4, inserted at the
        // old end.
        int64_t growth = m_position + count - m_length;
        m_root->setPosition(m_base + m_length);
        m_root->insertSpace(growth);
        if (m_holder)
            m_holder->spaceInserted(this, m_base + m_length, growth);
        // The holder skips the source of a change, so this stream has to add the growth itself.
        m_length += growth;
    }
    m_root->setPosition(m_base + m_position);
    m_root->write(buffer, count);
    m_position += count;
}

void CChunkStream::insertSpace(int64_t count) {
    m_root->setPosition(m_base + m_position);
    m_root->insertSpace(count);
    // This call is virtual: in an iterator it also corrects the cursor and the open children.
    spaceInserted(this, m_base + m_position, count);
}

void CChunkStream::removeSpace(int64_t count) {
    m_root->setPosition(m_base + m_position);
    m_root->removeSpace(count);
    spaceRemoved(this, m_base + m_position, count);
}

void CChunkStream::spaceInserted(CChunkStream* source, int64_t position, int64_t count) {
    if (position < m_base)
        m_base += count;
    else if (position <= m_base + m_length)
        m_length += count;
    if (source && m_holder)
        m_holder->spaceInserted(this, position, count);
}

void CChunkStream::spaceRemoved(CChunkStream* source, int64_t position, int64_t count) {
    if (position >= m_base) {
        // For base 112 and length 30, removing 40 bytes at 50 moves the base to 72. Removing 42
        // bytes at 100 reaches the end at 142, so the chunk itself is gone and release must not
        // write its header.
        if (position <= m_base + m_length)
            m_length -= count;
    } else if (position + count < m_base + m_length) {
        m_base -= count;
    } else {
        m_removed = true;
    }
    if (source && m_holder)
        m_holder->spaceRemoved(this, position, count);
}

}  // namespace chf
